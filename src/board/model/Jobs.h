#pragma once

#include <optional>

#include "board/model/Pieces.h"

// What a map is in the middle of. Times are seconds of board time. A job borrows its tile and block; the map clears the
// pointer when it destroys a block.
namespace orb {

/// The removal of a cell's block, one hit on its tile, or both.
struct RemovingTileBlockData {
    static constexpr float kDuration = 0.18f;

    /// Restarts the wait as `time` if more than that is left of it.
    void setDelayTimeMin(float time) {
        if (delay == 0 || delay - elapsed <= time) return;
        delay = time;
        elapsed = 0;
    }
    /// Makes the job carry the score of several blocks, and show it in their midst.
    void setLumpScore(int score, Vec2 positionSum, int blocks) {
        blockScore = score;
        blockLabelOffset = positionSum / static_cast<float>(blocks) - block->position;
    }
    bool removesBlock() const { return removeBlock && block; }

    GridPos pos;
    bool hitTile = false;
    bool removeBlock = false;
    float delay = 0;
    int blockScore = 0;
    float duration = kDuration;

    /// The jobs of one blast or one pass of matches share it.
    int wave = 0;
    TileData* tile = nullptr;
    BlockData* block = nullptr;
    /// The one kind that the tile loses a hit point of, or 0.
    KindSet hitKind = 0;
    int tileScore = 0;
    int targetScore = 0;
    /// The jewel target that the block counts for.
    std::optional<int> target;
    /// From the cell's centre.
    Vec2 blockLabelOffset;
    bool bombBurst = false;
    /// The block is part of a match that makes a special.
    bool specialPending = false;

    /// Counts the wait, and then the removal.
    float elapsed = 0;
    bool started = false;
    bool finished = false;
};

/// A special that grows on its cell and then takes its place in the grid.
struct AddingBlockData {
    static constexpr float kDuration = 0.34f;

    BlockData* block = nullptr;
    /// The jewels of the match, which fly into it.
    std::vector<BlockData> copies;
    float elapsed = 0;
};

/// Grass, swamp or ice that appears on a tile. The tile has the kind from the start.
struct CloneTileData {
    static constexpr float kDuration = 0.21f;

    TileData* tile = nullptr;
    KindSet kind = 0;
    /// Grass waits until the removal of the cell's jewel starts.
    bool waiting = false;
    float elapsed = 0;
};

/// Steps each job in order, and then drops those whose step answered false. True if any is left.
template <class Job>
bool stepJobs(std::vector<Job>& jobs, auto step) {
    auto kept = jobs.begin();
    for (Job& job : jobs) {
        if (!step(job)) continue;
        if (&*kept != &job) *kept = std::move(job);
        ++kept;
    }
    jobs.erase(kept, jobs.end());
    return !jobs.empty();
}

/// Slides one block to a cell: straight, or in two legs out of an exit and into its entry.
class MovingBlockData {
public:
    enum class Step { Waiting, SetOff, Moving, Arrived };

    MovingBlockData(BlockData& block, Vec2 target, float duration, float delay = 0);
    MovingBlockData(BlockData& block, Vec2 firstLegEnd, Vec2 secondLegStart, Vec2 target, float duration);

    /// Moves the block's position. On arrival it lies a little beyond the target, so that a fall can go on smoothly.
    Step moveBlock(float dt);
    bool isWaiting() const { return m_delay != 0; }
    BlockData& getBlock() const { return *m_block; }
    Vec2 getTarget() const { return m_target; }
    /// Of the last leg; a diagonal counts as up or down.
    FlowDir getDirection() const;

private:
    void beginLeg(Vec2 end);

    BlockData* m_block;
    Vec2 m_target;
    Vec2 m_lastLegStart;
    bool m_onLastLeg = true;
    float m_legDuration;
    float m_delay = 0;
    float m_waited = 0;
    Vec2 m_velocity;
    float m_speed = 0;
    float m_distanceLeft = 0;
    bool m_started = false;
};

/// A move left over that flies to a jewel and turns it into a stripe.
struct BonusFlight {
    static constexpr float kDuration = 0.45f;

    BlockData* block = nullptr;
    SpecialKind stripe = SpecialKind::RowStripe;
    bool last = false;
    float elapsed = 0;
};

}  // namespace orb
