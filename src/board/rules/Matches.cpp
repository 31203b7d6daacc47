/*
 * Turns matches into removals, score and new specials. checkChainBlocks fills m_chains and
 * removeChains consumes it. A special made by a match stays outside the grid in m_specials until
 * checkSpecialAddBlock releases it; addSpecialAnimation then grows it and puts it on its cell.
 */
#include <algorithm>

#include "board/MapData.h"
#include "board/MapView.h"
#include "board/StageSolver.h"
#include "board/search/Matching.h"

namespace orb {
namespace {

constexpr int kPointsPerJewel = 20;

// Four jewels at combo 2 score 160; making a stripe raises that to 240, a bomb or colour bomb to
// 320.
int chainScore(int jewels, int combo, SpecialKind made) {
    const int plain = jewels * combo * kPointsPerJewel;
    if (made == SpecialKind::None) return plain;
    return isStripe(made) ? plain * 3 / 2 : plain * 2;
}

auto findSpecialAt(auto& jobs, GridPos pos) {
    return std::ranges::find(jobs, pos, [](const AddingBlockData& job) { return job.block->pos; });
}

}  // namespace

void MapData::checkChainBlocks() {
    findChains(m_grid, m_turn.pair, m_chains);
    for (const ChainBlockData& chain : m_chains) checkGrassChainBlock(chain);
}

void MapData::removeChains() {
    // The special is made first, because removeChain needs to know whether there is one for the
    // score and the pending flag.
    for (const ChainBlockData& chain : m_chains) removeChain(chain, makeSpecial(chain));
    m_chains.clear();
    ++m_turn.wave;
}

SpecialKind MapData::makeSpecial(const ChainBlockData& chain) {
    const SpecialKind special = chain.getSpecialMade();
    const BlockData& main = *chain.mainBlock;
    // A bomb needs its own cell for its second blast.
    const BlockData* place = main.special == SpecialKind::Bomb ? chain.getNotBombBlockData() : &main;
    // One cell can hold one waiting special, and a caged main jewel stays where it is, so neither
    // case makes a new one.
    const bool refused = isExistSpecialBlockPos(main.pos) || m_grid.tileHas(main.pos, BlockKind::Cage);
    if (special == SpecialKind::None || refused || !place) return SpecialKind::None;

    AddingBlockData& job = addSpecialBlock(place->pos, main.color, special);
    // Copies, since the matched blocks are destroyed while the animation still shows them.
    for (const BlockData* block : chain.blocks) job.copies.push_back(*block);
    return special;
}

void MapData::removeChain(const ChainBlockData& chain, SpecialKind made) {
    int removed = 0;
    Vec2 positionSum;
    std::size_t lastJob = 0;
    for (const BlockData* block : chain.blocks) {
        // A cell that already has a removal job, as when two chains cross it, is neither hit nor
        // scored twice.
        if (hasRemovalJob(block->pos)) continue;
        const bool caged = m_grid.tileHas(block->pos, BlockKind::Cage);
        // A caged jewel survives: the hit goes to its tile, and the jewel adds nothing to the
        // score.
        RemovalJob& job = addRemovingBlockData({.pos = block->pos, .hitTile = true, .removeBlock = !caged});
        if (caged) continue;
        job.specialPending = made != SpecialKind::None;
        ++removed;
        positionSum += block->position;
        // An index, because adding further jobs can reallocate m_removals and end the life of a
        // reference.
        lastJob = m_removals.size() - 1;
    }
    if (removed > 0) {
        // The last job carries the whole chain's score, with its label at the mean position of the
        // removed blocks.
        m_removals[lastJob].setLumpScore(chainScore(removed, m_solver.counters().combo, made), positionSum, removed);
    }
}

AddingBlockData& MapData::addSpecialBlock(GridPos pos, BlockColor color, SpecialKind special) {
    BlockData& block = addBlockDataToMap(pos, BlockKind::Jewel, color, special);
    m_view->setBlockScale(block, 0);
    return m_specials.emplace_back(AddingBlockData{&block});
}

bool MapData::isExistSpecialBlockPos(GridPos pos) const {
    return findSpecialAt(m_specials, pos) != m_specials.end();
}

void MapData::checkSpecialAddBlock(GridPos pos) {
    const auto job = findSpecialAt(m_specials, pos);
    if (job == m_specials.end()) return;
    m_releasedSpecials.push_back(std::move(*job));
    m_specials.erase(job);
}

bool MapData::addSpecialAnimation(std::vector<AddingBlockData>& jobs, float dt) {
    return stepJobs(jobs, [&](AddingBlockData& job) {
        BlockData& block = *job.block;
        if (job.elapsed == 0) m_view->gatherIntoSpecial(job);
        job.elapsed += dt;
        m_view->setBlockScale(block, std::min(job.elapsed / AddingBlockData::kDuration, 1.0f));
        if (job.elapsed < AddingBlockData::kDuration) return true;

        if (!isSecondBlast(block.special)) playSound("SND_GAME_SPECIAL_MAKE");
        // If another block holds the cell by now, the grown special is discarded instead of
        // overwriting it.
        if (m_grid.block(block.pos)) {
            removeBlockDataFromMap(block);
        } else {
            m_grid.place(block);
        }
        return false;
    });
}

}  // namespace orb
