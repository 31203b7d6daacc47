#pragma once

#include <string>
#include <vector>

#include "stages/Catalog.h"

// Measures the stages on seeds that tuning never used, and reports how near they come to their targets.
namespace orb::stages {

struct Measure {
    int number = 0;
    int moves = 0;
    double target = 0;
    int wins = 0;
    int threeStars = 0;
    /// With the fewer moves of a stage beyond the file; -1 for a stage that is not replayed.
    int loopedWins = -1;
    /// Over the wins.
    double movesUsed = 0;
    std::string features;
};

inline constexpr int kMeasurePlays = 20;

std::vector<Measure> measureStages(const StageSet& set, int threads);

/// The table, in Markdown, with a summary of the targets above it.
std::string measureTable(const std::vector<Measure>& measures, const StageSet& set);

}  // namespace orb::stages
