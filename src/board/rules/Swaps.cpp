/*
 * Takes a swap from the request to the exchange in the grid, and looks after the legal swaps and
 * the hint drawn from them. checkSwapBlock charges the move and stores the pair, stepSwapOut
 * animates it and picks the next state, and swapEnd makes the exchange real. Until then only the
 * drawn positions change, so a refused swap has nothing to undo in the grid.
 */
#include <algorithm>

#include "board/MapData.h"
#include "board/MapView.h"
#include "board/StageSolver.h"
#include "board/search/Matching.h"
#include "board/search/MoveSearch.h"

namespace orb {
namespace {

constexpr float kSwapBackSeconds = 0.13f;
constexpr int kArcadeMoveCost = 100;

}  // namespace

void MapData::checkSwapBlock(GridPos from, GridPos to) {
    const SwapBlockData pair{m_grid.block(to), m_grid.block(from)};
    if (isMapComplete() || !pair.first || !pair.second) return;

    const bool byHand = m_solver.getItemState() == ItemState::Hand;
    const bool listed = std::ranges::any_of(m_legalSwaps, [&](const auto& swap) { return swap.checkSameSwap(pair); });
    if (listed && !byHand) {
        const bool arcade = m_solver.getMode() == GAMEMODE_ARCADE;
        // An arcade swap costs 100 moves or whatever is left: with 30 left it costs 30. Refused
        // swaps and swaps by hand cost nothing.
        m_solver.counters().movesUsed += arcade ? std::min(kArcadeMoveCost, m_solver.getMovesLeft()) : 1;
    }
    autoProcessInit();
    m_turn.pair = pair;
    m_turn.legalSwap = listed || byHand;
    m_solver.host().refresh_game_info(false, 0);
}

/// Sends each block of the pair to where the other is now.
void MapData::swapInit(float duration) {
    const auto [first, second] = m_turn.pair;
    m_swapMovers = {{*first, second->position, duration}, {*second, first->position, duration}};
}

bool MapData::swapAnimation(float dt) {
    return stepJobs(m_swapMovers, [&](MovingBlockData& mover) {
        if (stepMover(mover, dt)) return true;
        mover.getBlock().position = mover.getTarget();
        m_view->placeBlock(mover.getBlock());
        return false;
    });
}

void MapData::stepSwapOut(float dt) {
    if (swapAnimation(dt)) return;
    // The drawn positions have changed places by now, so the same call sends the blocks home.
    if (!m_turn.legalSwap) swapInit(kSwapBackSeconds);
    playSound(m_turn.legalSwap ? "SND_GAME_BLOCK_SWAP" : "SND_GAME_BLOCK_SWAP_FAIL");
    m_state = m_turn.legalSwap ? TurnState::SwapCommit : TurnState::SwapBack;
}

void MapData::swapEnd() {
    if (m_solver.getItemState() == ItemState::Hand) {
        m_solver.useItem(ItemState::Hand);
        m_turn.combinationTested = true;
    }
    if (m_solver.isItemMode()) m_solver.setNotUseItemState();
    m_grid.swapBlocks(*m_turn.pair.first, *m_turn.pair.second);
}

bool MapData::checkCanSwaps() {
    findLegalSwaps(m_grid, m_legalSwaps, m_hintChains);
    return !m_legalSwaps.empty();
}

void MapData::setHint() {
    setHintClose();
    if (m_hintChains.empty()) return;
    m_hintBlocks = m_hintChains[m_solver.random().below(m_hintChains.size())];
    for (const BlockData* block : m_hintBlocks) {
        if (block) m_view->setHint(*block, true);
    }
}

void MapData::setHintClose() {
    // The exchange empties the list, so closing twice does nothing more.
    for (const BlockData* block : std::exchange(m_hintBlocks, {})) {
        if (block) m_view->setHint(*block, false);
    }
}

void MapData::aiSwap() {
    // The first block is passed as the start, so it becomes the second of the stored pair.
    if (const std::optional<SwapBlockData> swap = ai_RemoveTotal(*this))
        checkSwapBlock(swap->first->pos, swap->second->pos);
}

}  // namespace orb
