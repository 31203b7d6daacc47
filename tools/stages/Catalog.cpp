/*
 * Builds the stage sets of three modes from text files and writes a set out as a binary asset.
 * loadCatalog reads the tuning first, then gathers the drafts of each mode and passes them to
 * compileSet, which orders them with orderDrafts, compiles each one and fills gaps from the
 * tuning. What a text states wins over the tuning. A file that cannot be read, or a stage number
 * that repeats or is left out, throws a Mistake, so no partly filled Catalog is returned.
 */
#include "stages/Catalog.h"

#include <fstream>
#include <sstream>
#include <tuple>

#include "board/format/StageFile.h"
#include "stages/Mistake.h"
#include "stages/text/Compile.h"
#include "stages/text/Lines.h"

namespace orb::stages {
namespace {

constexpr std::string_view kComposedPrefix = "composed-";
constexpr std::string_view kArcadeFile = "arcade.txt";

std::vector<Draft> readDraftFile(const std::filesystem::path& path) {
    return within(path.filename().string(), [&] { return readDrafts(readFile(path)); });
}

}  // namespace

std::string composedFileName(int firstNumber) {
    // Padded to four digits, so that names sort like their numbers up to 9999: 101 gives
    // composed-0101.txt.
    return fmt::format("{}{:04}.txt", kComposedPrefix, firstNumber);
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Mistake("{} cannot be read", path.string());
    std::stringstream text;
    // An empty file sets the fail bit of `text`, which does no harm here: str() still returns the
    // empty string.
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw Mistake("{} cannot be written", path.string());
}

std::map<int, Tuning> readTuning(std::string_view text) {
    std::map<int, Tuning> tuning;
    forEachLine(text, [&](Line& line) {
        if (line.rest().starts_with('#')) return;
        const int number = line.number(1, INT32_MAX);
        Tuning& found = tuning[number];
        found.moves = line.number(1, UINT8_MAX);
        // Values in braces are evaluated from left to right, so the second star is read before the
        // third: "12 20 5000 8000" gives stage 12 a limit of 20 moves and the scores 5000 and
        // 8000.
        found.stars = {line.number(1, INT32_MAX), line.number(1, INT32_MAX)};
        line.expectEnd();
    });
    return tuning;
}

std::string writeTuning(const std::map<int, Tuning>& tuning) {
    std::string text =
        "# Found by playing, for the stages whose text leaves them out: stage, moves, second and third star.\n"
        "# Delete a stage's line to have it found again.\n";
    for (const auto& [number, found] : tuning) {
        text += fmt::format("{} {} {} {}\n", number, found.moves, found.stars[0], found.stars[1]);
    }
    return text;
}

std::vector<Draft> orderDrafts(std::vector<Draft> drafts) {
    std::ranges::stable_sort(drafts, {}, &Draft::number);
    for (int index = 0; index < std::ssize(drafts); ++index) {
        const int number = drafts[index].number;
        // Up to here each draft sat at its number minus 1, so the one before has the number
        // `index`: 1, 2, 2 fails at index 2 as a repeat, and 1, 3 at index 1 with stage 2 missing.
        if (number == index) throw Mistake("stage {} is there twice", number);
        if (number != index + 1) throw Mistake("stage {} is missing", index + 1);
    }
    return drafts;
}

StageSet compileSet(GameMode mode, std::vector<Draft> drafts, const std::map<int, Tuning>& tuning) {
    StageSet set{.mode = mode, .drafts = orderDrafts(std::move(drafts))};
    for (const Draft& draft : set.drafts) {
        StageRecord& stage =
            set.records.emplace_back(within(fmt::format("stage {}", draft.number), [&] { return compile(draft); }));
        // The tuning's numbers are those of stage mode; the other modes count from 1 too and would
        // pick up the values of unrelated stages.
        const auto found = mode == GAMEMODE_STAGE ? tuning.find(draft.number) : tuning.end();
        if (found == tuning.end()) continue;
        if (!draft.moves) stage.maxmove = found->second.moves;
        // tuple_cat turns the array of two into a tuple, which can be assigned to the tied fields.
        if (!draft.stars) std::tie(stage.star2_score, stage.star3_score) = std::tuple_cat(found->second.stars);
    }
    return set;
}

std::vector<std::filesystem::path> composedFiles(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(root / kTextFolder)) {
        if (entry.path().filename().string().starts_with(kComposedPrefix)) files.push_back(entry.path());
    }
    // A directory is listed in no particular order.
    std::ranges::sort(files);
    return files;
}

std::vector<Draft> readStageDrafts(const std::filesystem::path& root) {
    std::vector<Draft> drafts = readDraftFile(root / kTextFolder / kDrawnFile);
    // The order of the files does not matter to the result, as compileSet sorts the drafts by
    // number.
    for (const auto& path : composedFiles(root)) std::ranges::move(readDraftFile(path), std::back_inserter(drafts));
    return drafts;
}

Catalog loadCatalog(const std::filesystem::path& root) {
    const std::filesystem::path folder = root / kTextFolder;
    Catalog catalog;
    if (std::filesystem::exists(folder / kTuningFile)) {
        catalog.tuning = within(std::string(kTuningFile), [&] { return readTuning(readFile(folder / kTuningFile)); });
    }
    catalog.stages = compileSet(GAMEMODE_STAGE, readStageDrafts(root), catalog.tuning);
    catalog.online = within(std::string(kOnlineFile),
                            [&] { return compileSet(GAMEMODE_MULTI, readDraftFile(folder / kOnlineFile), {}); });
    catalog.arcade = within(std::string(kArcadeFile),
                            [&] { return compileSet(GAMEMODE_ARCADE, readDraftFile(folder / kArcadeFile), {}); });
    return catalog;
}

void writeStageAsset(const std::filesystem::path& root, const StageSet& set) {
    const auto name = std::filesystem::path(stageFileName(set.mode)).filename();
    writeFile(root / "assets/stages" / name, asText(writeStageFile(set.records)));
}

}  // namespace orb::stages
