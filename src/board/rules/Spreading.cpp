/*
 * Spreads grass, swamp and ice from tile to tile. Grass follows removals: its cells are marked
 * when the removal is planned, and their growth waits until releaseGrass is told that the removal
 * there has begun. Swamp and ice gain at most one tile each per call of checkCloneTile, and none
 * if a tile of that kind was hit this turn. Either way addCloneTile enters the kind at once and
 * cloneAnimation plays the growth afterwards, so a cell is taken from the moment it is chosen.
 */
#include <algorithm>

#include "board/MapData.h"
#include "board/MapView.h"
#include "board/StageSolver.h"

namespace orb {
namespace {

constexpr int kGrassScore = 20;
constexpr int kLavaSeedPercent = 50;
constexpr std::array<GridPos, 4> kGrowthOffsets{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};

/// Low rows come first, and cells that the kind already surrounds.
int rateGrowth(const BoardGrid& grid, GridPos pos, KindSet kind) {
    const auto around =
        std::ranges::count_if(kGrowthOffsets, [&](GridPos side) { return grid.tileHas(pos + side, kind); });
    // One row lower is worth as much as one neighbour: a cell at y 3 with three neighbours ties
    // with a cell at y 1 with one.
    return kBoardSide - pos.y + static_cast<int>(around);
}

}  // namespace

bool MapData::isFreeCell(GridPos pos) const {
    // A cell without a block will do, but one with a block other than a jewel will not.
    return m_grid.tile(pos) && !m_grid.tileHas(pos, kTileKinds) && (!m_grid.block(pos) || m_grid.jewel(pos));
}

void MapData::checkGrassChainBlock(const ChainBlockData& chain) {
    const auto onGrass = [this](const BlockData* block) { return m_grid.tileHas(block->pos, BlockKind::Grass); };
    // One block on grass is enough to spread it under the whole chain.
    if (std::ranges::none_of(chain.blocks, onGrass)) return;
    for (const BlockData* block : chain.blocks) checkGrassBlock(block->pos);
}

void MapData::checkGrassBlock(GridPos pos) {
    if (isFreeCell(pos)) addCloneTile(*m_grid.tile(pos), BlockKind::Grass);
}

void MapData::releaseGrass(GridPos pos) {
    for (CloneTileData& job : m_grassJobs) {
        if (job.tile->pos == pos) job.waiting = false;
    }
}

bool MapData::checkCloneTile() {
    for (const KindSet kind : {BlockKind::Swamp, BlockKind::Ice}) {
        if (kind == BlockKind::Swamp ? m_turn.swampDestroyed : m_turn.iceDestroyed) continue;
        const std::vector<TileData*> candidates = findClonableTiles(kind);
        const auto best = std::ranges::max_element(
            candidates, {}, [&](const TileData* tile) { return rateGrowth(m_grid, tile->pos, kind); });
        if (best != candidates.end()) addCloneTile(**best, kind);
    }
    return !m_cloneJobs.empty();
}

/// The free cells beside the lava (for swamp, half of the time), or else beside the newest tile, or else beside any.
std::vector<TileData*> MapData::findClonableTiles(KindSet kind) {
    std::vector<TileData*> candidates;
    const auto addBeside = [&](const TileData* tile) {
        for (const GridPos side : kGrowthOffsets) {
            const GridPos pos = tile->pos + side;
            // Swamp and ice need a jewel on the cell, unlike grass. A cell beside two sources is
            // listed twice, which leaves the best one the same.
            if (isFreeCell(pos) && m_grid.block(pos)) candidates.push_back(m_grid.tile(pos));
        }
    };
    const std::vector<TileData*>& vents = getMissionTiles(BlockKind::Lava);
    if (kind == BlockKind::Swamp && !vents.empty() && m_solver.random().below(100) < kLavaSeedPercent) {
        std::ranges::for_each(vents, addBeside);
    }
    const TileData* newest = kind == BlockKind::Swamp ? m_newestSwamp : m_newestIce;
    if (candidates.empty() && newest) addBeside(newest);
    if (candidates.empty()) std::ranges::for_each(getMissionTiles(kind), addBeside);
    return candidates;
}

void MapData::addCloneTile(TileData& tile, KindSet kind) {
    tile.kinds |= kind;
    addMissionTileDataToMap(kind, tile);
    m_view->updateTile(tile);
    m_view->growTile(tile, kind, 0);
    const bool grass = kind == BlockKind::Grass;
    (grass ? m_grassJobs : m_cloneJobs).push_back({.tile = &tile, .kind = kind, .waiting = grass});
}

bool MapData::cloneTile(CloneTileData& job, float dt) {
    if (job.waiting) return true;
    // An elapsed time of 0 stands for the first step, so score and effect come once as long as dt
    // is above 0.
    if (job.elapsed == 0) {
        const int score = job.kind == BlockKind::Grass ? kGrassScore : 0;
        m_solver.counters().score += score;
        m_view->startCloneTileAni(*job.tile, job.kind, score);
    }
    job.elapsed += dt;
    m_view->growTile(*job.tile, job.kind, std::min(job.elapsed / CloneTileData::kDuration, 1.0f));
    if (job.elapsed < CloneTileData::kDuration) return true;

    if (job.kind == BlockKind::Ice) playSound("SND_GAME_CLONE_ICE");
    if (job.kind == BlockKind::Swamp) {
        playSound("SND_GAME_CLONE_SWAMP");
        // The swamp swallows the jewel. findClonableTiles picks only cells with one, and the
        // dereference relies on it still being there.
        removeBlockDataFromMap(*m_grid.block(job.tile->pos));
    }
    return false;
}

bool MapData::cloneAnimation(std::vector<CloneTileData>& jobs, float dt) {
    return stepJobs(jobs, [&](CloneTileData& job) { return cloneTile(job, dt); });
}

}  // namespace orb
