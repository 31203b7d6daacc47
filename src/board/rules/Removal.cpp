/*
 * Carries out removals as jobs that wait, start, run and finish over several steps. makeRemovalJob
 * fixes a job's block, tile hit and scores up front; removeAnimation then steps m_removals and
 * lets a job that starts hit its neighbours and fire its special. What is set off during that walk
 * gathers in m_secondRemovals and joins the main list at the end of the step. Blocks that leave
 * through an output door use a third list, with the same stepping but no blasts.
 */
#include <algorithm>

#include "board/MapData.h"
#include "board/MapView.h"
#include "board/StageSolver.h"

namespace orb {
namespace {

constexpr int kCollectedScore = 1000;
constexpr int kColorTargetScore = 100;
constexpr int kSpecialTargetScore = 1000;
constexpr int kTileScore = 20;
constexpr int kMissionTileScore = 1000;

/// The goal panel changes when the effect has reached it.
constexpr float kFlightRefreshDelay = 0.7f;
constexpr float kTileRefreshDelay = 0.45f;

/// A hit goes to the first of these that the tile has. Grass takes it unharmed.
constexpr std::array kHitOrder{BlockKind::Crystal, BlockKind::Cage,  BlockKind::Totem, BlockKind::Wood,
                               BlockKind::Ice,     BlockKind::Grass, BlockKind::Swamp};
constexpr std::array kHitFromBeside{BlockKind::Crystal, BlockKind::Totem, BlockKind::Swamp};

auto findJobAt(auto& jobs, GridPos pos) {
    return std::ranges::find(jobs, pos, &RemovingTileBlockData::pos);
}

}  // namespace

// Block and tile are looked up here, so callers make the job first and call removeBlock after. The
// wave number lets resetDelayTimeRemoveBlock tell the jobs of one sweep from those of the next.
RemovingTileBlockData MapData::makeRemovalJob(RemovalJob job) {
    job.wave = m_turn.wave;
    job.tile = m_grid.tile(job.pos);
    job.block = m_grid.block(job.pos);
    if (job.removesBlock()) setUpBlockScores(job);
    if (job.hitTile && job.tile) setUpTileHit(job);
    return job;
}

void MapData::setUpBlockScores(RemovalJob& job) const {
    const BlockData& block = *job.block;
    job.bombBurst = block.special == SpecialKind::Bomb || isSecondBlast(block.special);
    if (!block.isJewel()) {
        job.blockScore = kCollectedScore;
        return;
    }
    const StageData& stage = m_solver.getStage();
    if (!stage.isMission(MissionKind::Jewel) || isSecondBlast(block.special)) return;
    const std::array targets = stage.jewelTargets();
    for (int slot = 0; slot < std::ssize(targets); ++slot) {
        if (m_solver.getJewelsMissing(targets[slot]) == 0 || !block.isOfJewelKind(targets[slot])) continue;
        job.targetScore = targets[slot] < kJewelColorCount ? kColorTargetScore : kSpecialTargetScore;
        if (!job.target) job.target = slot;
    }
}

void MapData::setUpTileHit(RemovalJob& job) {
    const auto kind = std::ranges::find_if(kHitOrder, [&](KindSet candidate) { return job.tile->has(candidate); });
    if (kind == kHitOrder.end() || *kind == BlockKind::Grass) return;
    job.hitKind = *kind;
    const std::array missions = m_solver.getStage().missions();
    job.tileScore = std::ranges::count(missions, *kind, kindOfMission) > 0 ? kMissionTileScore : kTileScore;
    // Set as soon as the hit is planned, not when the tile goes; checkCloneTile then skips the
    // growth of that kind.
    if (*kind == BlockKind::Ice) m_turn.iceDestroyed = true;
    if (*kind == BlockKind::Swamp) m_turn.swampDestroyed = true;
}

// The reference points into m_removals, so it holds only until the next job is added or finished
// ones are erased.
RemovingTileBlockData& MapData::addRemovingBlockData(const RemovalJob& job) {
    RemovalJob& added = m_removals.emplace_back(makeRemovalJob(job));
    if (added.removesBlock()) removeBlock(*added.block);
    return added;
}

RemovingTileBlockData* MapData::getRemovingBlockData(GridPos pos) {
    const auto job = findJobAt(m_removals, pos);
    return job == m_removals.end() ? nullptr : &*job;
}

bool MapData::hasRemovalJob(GridPos pos) const {
    return findJobAt(m_removals, pos) != m_removals.end() || findJobAt(m_secondRemovals, pos) != m_secondRemovals.end();
}

/// Closes the gap that the job is about to leave in its wave; the later jobs keep their spacing.
void MapData::resetDelayTimeRemoveBlock(const RemovalJob& job) {
    if (job.delay == 0) return;
    const auto follows = [&](const RemovalJob& other) {
        return other.block && other.wave == job.wave && other.delay > job.delay;
    };
    // Example: the job waits 0.1 s and others of its wave 0.2 and 0.3 s. The smallest gap is 0.1,
    // so they move to 0.1 and 0.2. Without a later job nothing uses the 1000.
    float gap = 1000;
    for (const RemovalJob& other : m_removals) {
        if (follows(other)) gap = std::min(gap, other.delay - job.delay);
    }
    for (RemovalJob& other : m_removals) {
        if (follows(other)) other.delay -= gap;
    }
}

/// One step of a job; true if it started in this step.
bool MapData::removeAniBlock(RemovalJob& job, float dt) {
    job.finished = !job.tile && !job.block;
    if (job.finished) return false;
    if (job.delay != 0) {
        job.elapsed += dt;
        if (job.elapsed < job.delay) return false;
        // A delay of 0 marks the wait as over, and the clock restarts so that the duration counts
        // from the start. With a delay of 0.1 and steps of 0.04 the job starts in the third step,
        // and the 0.02 of overshoot is dropped.
        job.delay = job.elapsed = 0;
    }
    job.elapsed += dt;
    const bool starts = !std::exchange(job.started, true);
    if (starts) startRemoval(job);
    job.finished = job.elapsed >= job.duration;
    if (job.finished && job.hitKind) removeTile(*job.tile, job.hitKind, 1);
    return starts;
}

void MapData::startRemoval(RemovalJob& job) {
    std::int64_t& score = m_solver.counters().score;
    // Neighbours are hit only by jobs that were asked to remove a block, not by mere tile hits.
    if (job.removeBlock) checkAroundTile(job);
    if (job.hitKind) {
        score += job.tileScore;
        m_view->startRemoveTileAni(job);
        m_solver.host().refresh_game_info(true, kTileRefreshDelay);
    }
    if (!job.removesBlock()) return;

    score += job.targetScore;
    m_view->startRemoveBlockAni(job);
    if (!job.block->isJewel())
        playSound(job.block->kind == BlockKind::Mini ? "SND_GAME_FINDMINI" : "SND_GAME_OUTMIRROR");
    if (job.target || !job.block->isJewel()) m_solver.host().refresh_game_info(true, kFlightRefreshDelay);
    score += job.blockScore;
    if (job.specialPending) checkSpecialAddBlock(job.pos);
}

void MapData::checkAroundTile(const RemovalJob& job) {
    for (const GridPos side : kSideOffsets) {
        const GridPos pos = job.pos + side;
        if (!m_grid.tileHas(pos, kNoMatchTiles) || hasRemovalJob(pos)) continue;
        for (const KindSet kind : kHitFromBeside) {
            if (!m_grid.tileHas(pos, kind)) continue;
            // The second list is used because this can run while removeAnimation walks m_removals,
            // where an insertion would break the loop. A duration of 0 lets the hit finish in the
            // step in which it starts.
            m_secondRemovals.push_back(makeRemovalJob({.pos = pos, .hitTile = true, .duration = 0}));
            if (kind == BlockKind::Swamp) m_turn.swampDestroyed = true;
        }
    }
}

bool MapData::removeAnimation(float dt) {
    // Nothing is added to the list during this walk: what a job sets off goes to the second list.
    for (RemovalJob& job : m_removals) {
        if (!removeAniBlock(job, dt)) continue;
        playSound("SND_GAME_BLOCK_REMOVE");
        if (job.removesBlock()) checkRemoveSpecialBlock(*job.block);
        releaseGrass(job.pos);
    }
    for (const RemovalJob& job : m_secondRemovals) {
        // Blast jobs skipped this call when sweepBlock made them, so it is caught up on here.
        if (job.removesBlock()) removeBlock(*job.block);
        m_removals.push_back(job);
    }
    m_secondRemovals.clear();
    discardFinished(m_removals);
    // Runs after finished hits have changed their tiles, so a mini that has just lost its crystal
    // gets its job in this step and keeps the result true.
    findMiniBlocks();
    return !m_removals.empty();
}

void MapData::discardFinished(std::vector<RemovalJob>& jobs) {
    // The job points at its block until the end, so the block leaves the map here and not at the
    // start of the removal.
    for (const RemovalJob& job : jobs) {
        if (job.finished && job.removesBlock()) removeBlockDataFromMap(*job.block);
    }
    std::erase_if(jobs, [](const RemovalJob& job) { return job.finished; });
}

void MapData::findMiniBlocks() {
    stepJobs(m_minis, [this](const BlockData* mini) {
        // Returning true keeps a mini on the list while crystal covers it; false drops it, so that
        // it gets one job only.
        if (m_grid.tileHas(mini->pos, BlockKind::Crystal)) return true;
        addRemovingBlockData({.pos = mini->pos, .removeBlock = true});
        return false;
    });
}

bool MapData::outPutBlocks() {
    const std::vector<TileData*>& doors = getMissionTiles(BlockKind::OutputDoor);
    for (const BlockData* mirror : m_mirrors) {
        if (mirror->moving || std::ranges::count(doors, mirror->pos, &TileData::pos) == 0) continue;
        m_outputRemovals.push_back(makeRemovalJob({.pos = mirror->pos, .removeBlock = true}));
        removeBlock(*mirror);
    }
    return !m_outputRemovals.empty();
}

bool MapData::outPutBlocksAnimation(float dt) {
    for (RemovalJob& job : m_outputRemovals) removeAniBlock(job, dt);
    discardFinished(m_outputRemovals);
    return !m_outputRemovals.empty();
}

}  // namespace orb
