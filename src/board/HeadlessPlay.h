#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "board/MapData.h"
#include "board/StageSolver.h"

// The game's own rules and search on its own 1/60 s step, with no view, sound, asset or file. Plays share nothing, so
// each thread may run its own.
namespace orb {

struct HeadlessOptions {
    GameMode mode = GAMEMODE_STAGE;
    /// Gives the same game as seeding the game's generator with it just before the play is set up.
    std::uint32_t seed = 1;
    /// Replaces the move limit that the mode would give the stage.
    std::optional<int> moveLimit;
    /// For playToEnd, since neither a match nor a lucky arcade game runs out of moves.
    int turnLimit = 500;
    /// Called whenever the board has come to rest and waits for a move, from the opening board on.
    std::function<void(StageSolver&)> onIdle;
};

struct PlayOutcome {
    bool operator==(const PlayOutcome&) const = default;

    bool won = false;
    /// The swaps made; the clear bonus does not count.
    int movesUsed = 0;
    std::int64_t score = 0;
    std::int64_t scoreBeforeBonus = 0;
    StageEndReason endReason = StageEndReason::None;
    int shuffles = 0;
    /// Game time, in steps of 1/60 s.
    int steps = 0;
    /// A turn did not come to rest within an hour of game time.
    bool stalled = false;
};

/// One play that closes its own tutorial and declines every continue.
class HeadlessPlay {
public:
    /// The record must be sound. Runs until the opening board waits for a move.
    explicit HeadlessPlay(const StageRecord& stage, HeadlessOptions options = {});
    ~HeadlessPlay();

    StageSolver& solver() { return *m_solver; }
    /// The current map, with getBlockData, getTileData and getLegalSwaps.
    MapData& map() { return *m_solver->getCurrentMap(); }
    bool isOver() const { return m_solver->isEnded() || m_outcome.stalled; }
    const PlayOutcome& outcome() const { return m_outcome; }

    /// Each runs until the board waits again or the play is over.
    void swap(GridPos from, GridPos to);
    void useItem(ItemState item, GridPos target);
    void playAiMove();
    void runUntilIdle();
    /// Lets the search make every move.
    const PlayOutcome& playToEnd();

private:
    class Host;

    void playTurn(const std::function<void()>& start);
    void step();

    HeadlessOptions m_options;
    RandomGenerator m_random;
    std::unique_ptr<Host> m_host;
    std::unique_ptr<StageSolver> m_solver;
    PlayOutcome m_outcome;
    bool m_cleared = false;
};

inline PlayOutcome simulate(const StageRecord& stage, HeadlessOptions options = {}) {
    return HeadlessPlay(stage, std::move(options)).playToEnd();
}

}  // namespace orb
