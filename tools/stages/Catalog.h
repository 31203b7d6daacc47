#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "board/format/StageRecord.h"
#include "stages/text/Draft.h"

// Every stage of the three files, as its text has it, and the tuning that playing found for it.
namespace orb::stages {

/// What playing found for a stage whose text leaves out its move limit or star scores.
struct Tuning {
    bool operator==(const Tuning&) const = default;

    int moves = 0;
    std::array<int, 2> stars{};
};

/// The stages of one mode, numbered from 1 in order.
struct StageSet {
    GameMode mode = GAMEMODE_STAGE;
    std::vector<Draft> drafts;
    std::vector<StageRecord> records;
};

/// Where the text of the stages lies, below the source folder.
inline constexpr std::string_view kTextFolder = "assets/stages/text";
inline constexpr std::string_view kDrawnFile = "stages-0001.txt";
inline constexpr std::string_view kTuningFile = "tuning.txt";
inline constexpr std::string_view kOnlineFile = "online.txt";
/// Composed stages go into one file for each hundred, named by its first stage.
std::string composedFileName(int firstNumber);
std::vector<std::filesystem::path> composedFiles(const std::filesystem::path& root);

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view text);

/// A missing file reads as no tuning.
std::map<int, Tuning> readTuning(std::string_view text);
std::string writeTuning(const std::map<int, Tuning>& tuning);

/// The drafts, sorted by number. A number twice, or one left out, is a mistake.
std::vector<Draft> orderDrafts(std::vector<Draft> drafts);
/// Compiles each, with the tuning that its text leaves out.
StageSet compileSet(GameMode mode, std::vector<Draft> drafts, const std::map<int, Tuning>& tuning);

/// The three sets from the text folder of a source tree.
struct Catalog {
    StageSet stages;
    StageSet online;
    StageSet arcade;
    std::map<int, Tuning> tuning;

    std::array<StageSet*, 3> sets() { return {&stages, &online, &arcade}; }
};
/// Stage mode's drafts from every file of it in the folder.
std::vector<Draft> readStageDrafts(const std::filesystem::path& root);
Catalog loadCatalog(const std::filesystem::path& root);

/// Writes the binary file of a set into the assets folder of the tree.
void writeStageAsset(const std::filesystem::path& root, const StageSet& set);

}  // namespace orb::stages
