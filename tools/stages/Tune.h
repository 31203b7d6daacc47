#pragma once

#include <map>
#include <span>
#include <vector>

#include "stages/Catalog.h"
#include "stages/Compose.h"

// Sets the difficulty, the move limit and the star scores of stages from the plays of the game's own search, with no
// item and no continue.
namespace orb::stages {

/// The share of plays that the search should win, in a rising sawtooth: easy after each hard stage.
double targetWinRate(int number);

/// The move limits that most stages should have.
inline constexpr int kFewestMoves = 15;
inline constexpr int kMostMoves = 40;
/// The sawtooth of difficulty rises over this many stages.
inline constexpr int kSawtooth = 10;

/// The move limit of stages beyond the file, which replay the 501st to 1000th.
int loopMoves(int moves);
inline constexpr int kFirstLooped = 501;

/// Composes every stage that the drawn ones leave free, each at the level of difficulty that gives it a move limit
/// in the range that stages should have, and finds its tuning.
struct Composed {
    std::vector<Draft> drafts;
    std::map<int, Tuning> tuning;
};
Composed composeAndTune(const Shapes& shapes, const std::vector<Draft>& drawn, int count, std::uint32_t seed,
                        int threads);

/// The tuning of stages as they stand. A stage whose limit is kept gets its stars for that limit.
std::map<int, Tuning> tuneStages(std::span<const StageRecord* const> stages, const std::vector<bool>& keepMoves,
                                 int threads);

}  // namespace orb::stages
