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

void StageSolver::shiftMaps(Vec2 offset) {
    for (const auto& map : m_stage.getMaps()) map->setOrigin(map->getOrigin() + offset);
}

void StageSolver::moveMap(int from, int to) {
    m_scroll = {.current = from, .to = to};
    shiftMaps(-m_stage.getMapData(from)->getOrigin());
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
    shiftMaps((forward ? -step : step) * (dt / kSecondsPerMap));
    return false;
}

}  // namespace orb
