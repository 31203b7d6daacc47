#pragma once

#include <span>
#include <string>
#include <vector>

#include "stages/Catalog.h"

// What a stage set must hold before it is written. Each problem names the stage, the cell where there is one, and the
// reason.
namespace orb::stages {

/// A kind of piece or a way of building maps, and the stage that teaches it: no stage shows it earlier.
struct Feature {
    std::string_view name;
    int firstStage;
    bool (*shows)(const StageRecord&);
};
std::span<const Feature> features();
/// The features that a stage shows.
std::vector<std::string_view> featuresOf(const StageRecord& stage);

/// The problems of one stage on its own.
std::vector<std::string> checkStage(const StageRecord& stage, GameMode mode);
/// The problems between the stages of a set, and of each stage.
std::vector<std::string> checkSet(const StageSet& set, int threads);

/// The cells of a map, as a word of bits by cell.
std::string outlineKey(const StageRecord& stage);

}  // namespace orb::stages
