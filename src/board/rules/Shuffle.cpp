/*
 * Mixes the blocks at random, tries a second kind of mix if no legal swap comes of it, and fades
 * the plain jewels in or out over 1.5 seconds.
 */
#include <algorithm>

#include "board/MapData.h"
#include "board/MapView.h"
#include "board/StageSolver.h"
#include "board/search/Mixing.h"

namespace orb {
namespace {

constexpr float kFadeSeconds = 1.5f;

}  // namespace

bool MapData::shuffleBlocks() {
    setHintClose();
    randomMix(m_grid, m_solver.random());
    if (!checkCanSwaps()) oneLineMix(m_grid, m_solver.random());
    blockMovingEnd();
    // Asked again because the second mix puts the lists of legal swaps and hints out of date.
    return checkCanSwaps();
}

bool MapData::shuffleFade(float dt, bool fadeIn) {
    m_shuffleClock += dt;
    const float share = std::min(m_shuffleClock / kFadeSeconds, 1.0f);
    fadePlainJewels(fadeIn ? share : 1 - share);
    if (m_shuffleClock <= kFadeSeconds) return false;
    m_shuffleClock = 0;
    return true;
}

void MapData::fadePlainJewels(float opacity) {
    for (const GridPos pos : kRowsUpward) {
        if (const BlockData* jewel = m_grid.plainJewel(pos)) m_view->setBlockOpacity(*jewel, opacity);
    }
}

}  // namespace orb
