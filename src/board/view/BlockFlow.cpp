/*
 * Traces how blocks flow through a map and runs arrows along these ways. FlowDisplay makes a
 * BlockFlow for each starting cell, and its step turns one shared clock into a cell number and a
 * share, which keeps the arrows in time with each other. Calling stop hides them and starts the
 * wait anew.
 */
#include "board/view/BlockFlow.h"

#include <algorithm>

#include "board/MapData.h"
#include "kit/widgets/Builders.h"

namespace orb {
namespace {

constexpr float kReplayDelay = 5.5f;
constexpr float kSecondsPerCell = 0.08f;
constexpr int kLaps = 2;
/// By FlowDir; the picture points right.
constexpr std::array<float, 4> kArrowRotations{-90, 90, 180, 0};

}  // namespace

BlockFlow::BlockFlow(const MapData& map, const LinkedCell& start, Node& overlay)
    : m_arrow(overlay.add(hidden(makeSprite("game/direction.webp")))) {
    // Ends at a missing cell or at one already on the path, so a circular flow is traced once.
    for (const LinkedCell* cell = &start; cell && std::ranges::count(m_path, cell) == 0;) {
        m_path.push_back(cell);
        const bool jumps = cell->isExit() && cell->warpOutMapIndex == map.getIndex();
        if (jumps || cell->flowDir != FlowDir::Down) m_straight = false;
        cell = map.grid().cell(jumps ? cell->exitTarget() : cell->flowTarget());
    }
}

void BlockFlow::showDir(int step, float share) {
    // The last cell has no next one. A shorter path hides its arrow here until the longest is
    // through.
    if (step >= getLength() - 1) return hideDir();
    const LinkedCell& cell = *m_path[step];
    const Vec2 toNext = (m_path[step + 1]->pos() - cell.pos()).corner();
    m_arrow->setPosition(kBoardOrigin + cell.pos().center() + toNext * (cell.isExit() ? 0 : share));
    m_arrow->setRotation(kArrowRotations[static_cast<int>(cell.flowDir)]);
    m_arrow->setVisible(true);
}

void BlockFlow::hideDir() {
    m_arrow->setVisible(false);
}

FlowDisplay::FlowDisplay(const MapData& map, Node& overlay) {
    for (const LinkedCell& cell : map.getCells()) {
        if (!cell.bGenTile && !(cell.source() && cell.source()->mapIndex != map.getIndex())) continue;
        m_longestPath = std::max(m_longestPath, m_flows.emplace_back(map, cell, overlay).getLength());
    }
    // A single way that is not straight is enough to keep the arrows of all.
    if (std::ranges::all_of(m_flows, &BlockFlow::isStraight)) m_flows.clear();
}

void FlowDisplay::step(float dt) {
    m_clock += dt;
    if (m_flows.empty() || m_clock <= kReplayDelay) return;
    const float cells = (m_clock - kReplayDelay) / kSecondsPerCell;
    const int step = static_cast<int>(cells);
    // With a longest path of 10 cells the arrows run 20 steps, or 1.6 seconds.
    if (step >= kLaps * m_longestPath) return stop();
    for (BlockFlow& flow : m_flows) flow.showDir(step % m_longestPath, cells - static_cast<float>(step));
}

void FlowDisplay::stop() {
    m_clock = 0;
    for (BlockFlow& flow : m_flows) flow.hideDir();
}

}  // namespace orb
