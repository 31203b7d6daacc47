#include "board/MapData.h"
#include "board/StageSolver.h"

namespace orb {
namespace {

constexpr float kSecondsPerMap = 2;

/// From a map's corner to that of the next.
Vec2 stepToNext(const MapData& map) {
    return offsetOf(map.getRecord().nextMapDir).corner() * kBoardSide;
}

}  // namespace

void StageSolver::initBoard() {
    Vec2 origin;
    for (const auto& map : m_stage.getMaps()) {
        map->setOrigin(origin);
        origin += stepToNext(*map);
    }
    // A stage without the opening scroll would otherwise be played on a map that is out of sight.
    const int firstSeen = m_stage.enablescroll ? m_stage.getLastMapIndex() : 0;
    moveMap(firstSeen, firstSeen);
}

void StageSolver::moveMap(int from, int to) {
    m_scroll = {.current = from, .to = to};
    const Vec2 seen = m_stage.getMapData(from)->getOrigin();
    for (const auto& map : m_stage.getMaps()) {
        // Whole boards apart again, whatever a scroll has added in rounding errors.
        const Vec2 boards = (map->getOrigin() - seen) / kBoardPixels;
        map->setOrigin(Vec2(std::round(boards.x), std::round(boards.y)) * kBoardPixels);
    }
}

bool StageSolver::movingMap(float dt) {
    const bool forward = m_scroll.current <= m_scroll.to;
    m_scroll.clock += dt;
    if (m_scroll.clock >= kSecondsPerMap) {
        m_scroll.clock = 0;
        if (m_scroll.current != m_scroll.to) m_scroll.current += forward ? 1 : -1;
        if (m_scroll.current == m_scroll.to) {
            moveMap(m_scroll.to, m_scroll.to);
            return true;
        }
    }
    if (m_scroll.current == m_scroll.to) return false;
    const Vec2 step = stepToNext(*m_stage.getMapData(forward ? m_scroll.current : m_scroll.current - 1));
    const Vec2 shift = (forward ? -step : step) * (dt / kSecondsPerMap);
    for (const auto& map : m_stage.getMaps()) map->setOrigin(map->getOrigin() + shift);
    return false;
}

}  // namespace orb
