/*
 * Runs the stage tool from the command line: it parses the options, then carries out one
 * subcommand on the source tree under the root. Compose writes drafts and tunings as text and goes
 * straight on into make, which loads that text, tunes what lacks a tuning, checks the stages and
 * writes the files for the game. The other commands start from the loaded catalogue and only
 * report, measure or draw. A Mistake thrown on the way is printed and gives exit status 1, as does
 * a failed check.
 */
#include <CLI/CLI.hpp>

#include "stages/Catalog.h"
#include "stages/Check.h"
#include "stages/Compose.h"
#include "stages/Measure.h"
#include "stages/Mistake.h"
#include "stages/Picture.h"
#include "stages/Plays.h"
#include "stages/Tune.h"

namespace {

using namespace orb;
using namespace orb::stages;

constexpr int kStageCount = 1000;
constexpr int kOnlineCount = 30;
constexpr int kHundred = 100;

struct Options {
    std::filesystem::path root = ".";
    std::filesystem::path shapes;
    std::uint32_t seed = 1;
    // Stays 0 if no number is given, until main passes it through threadCount.
    int threads = 0;

    // Worked out at each call, so it follows a root given on the command line.
    std::filesystem::path text() const { return root / kTextFolder; }
};

std::string_view modeName(GameMode mode) {
    return mode == GAMEMODE_STAGE ? "stage-mode" : mode == GAMEMODE_MULTI ? "online" : "arcade";
}

/// Prints every problem; true if there was none.
bool checkAll(Catalog& catalog, int threads) {
    // Counts on past the first problem, so that one run lists them all.
    std::size_t count = 0;
    for (const StageSet* set : catalog.sets()) {
        for (const std::string& problem : checkSet(*set, threads)) {
            fmt::print(stderr, "{}\n", problem);
            ++count;
        }
        fmt::print("{} {} stages checked\n", set->records.size(), modeName(set->mode));
    }
    if (count > 0) fmt::print(stderr, "{} problems\n", count);
    return count == 0;
}

/// Tunes the stages that have no tuning yet, checks every stage and writes the files that the game reads.
bool make(const Options& options) {
    Catalog catalog = loadCatalog(options.root);
    std::vector<const StageRecord*> untuned;
    std::vector<bool> keepMoves;
    for (std::size_t i = 0; i < catalog.stages.drafts.size(); ++i) {
        const Draft& draft = catalog.stages.drafts[i];
        // A stage is left out if its draft gives both moves and stars, or if the tuning already
        // has its number. One with moves alone is still tuned, but keepMoves holds its limit and
        // only the stars are found.
        if ((draft.moves && draft.stars) || catalog.tuning.contains(draft.number)) continue;
        untuned.push_back(&catalog.stages.records[i]);
        keepMoves.push_back(draft.moves.has_value());
    }
    if (!untuned.empty()) {
        fmt::print("tuning {} stages\n", untuned.size());
        // The pointers in untuned lead into this catalogue's records, so it may be replaced only
        // after tuneStages has returned. The merge meets no number twice, since those already
        // present were skipped above.
        catalog.tuning.merge(tuneStages(untuned, keepMoves, options.threads));
        writeFile(options.text() / kTuningFile, writeTuning(catalog.tuning));
        // Loaded anew because the tuning file has changed, and the records checked and written
        // below should reflect it.
        catalog = loadCatalog(options.root);
    }
    // One problem in any set keeps all the sets from being written; a new tuning is already saved
    // by then.
    if (!checkAll(catalog, options.threads)) return false;
    for (const StageSet* set : catalog.sets()) writeStageAsset(options.root, *set);
    return true;
}

/// Composes every stage that is not drawn, and the boards of two-player matches.
void compose(const Options& options) {
    // Only the shapes can come from another folder; the drawn stages and all results stay in the
    // text folder.
    const Shapes shapes = loadShapes(options.shapes.empty() ? options.text() : options.shapes);
    const std::vector<Draft> drawn = readDrafts(readFile(options.text() / kDrawnFile));
    Composed composed = composeAndTune(shapes, drawn, kStageCount, options.seed, options.threads);
    // The old files go only once composing has succeeded, so a Mistake in the shapes or the drawn
    // stages leaves them in place.
    for (const auto& path : composedFiles(options.root)) std::filesystem::remove(path);
    std::map<int, std::string> files;
    for (const Draft& draft : composed.drafts) {
        // The key is the first number of the draft's hundred: 250 gives 249 / 100 = 2 and so 201,
        // while 100 still falls under 1.
        std::string& text = files[(draft.number - 1) / kHundred * kHundred + 1];
        text += (text.empty() ? "" : "\n") + writeDraft(draft);
    }
    for (const auto& [first, text] : files) writeFile(options.text() / composedFileName(first), text);
    std::string online;
    for (const Draft& board : composeOpenBoards(shapes, kOnlineCount))
        online += (online.empty() ? "" : "\n") + writeDraft(board);
    writeFile(options.text() / kOnlineFile, online);
    std::map<int, Tuning> tuning = composed.tuning;
    const auto path = options.text() / kTuningFile;
    if (std::filesystem::exists(path)) {
        // This has to come before the write below, which replaces the same file. Only entries of
        // drawn stages are carried over, which spares make from tuning them again; those of
        // composed stages were found for boards that have just been replaced.
        for (const auto& [number, found] : readTuning(readFile(path))) {
            if (std::ranges::find(drawn, number, &Draft::number) != drawn.end()) tuning[number] = found;
        }
    }
    writeFile(path, writeTuning(tuning));
}

/// Plays every stage-mode stage on fresh seeds, and writes the table and the plot.
void measure(const Options& options) {
    const Catalog catalog = loadCatalog(options.root);
    const auto measures = measureStages(catalog.stages, options.threads);
    writeFile(options.root / "docs/stage-measurements.md", measureTable(measures, catalog.stages));
    drawWinRatePlot(measures, options.root / "docs/stage-win-rate.png");
}

void picture(const Options& options, const std::filesystem::path& folder) {
    Catalog catalog = loadCatalog(options.root);
    std::filesystem::create_directories(folder);
    for (const StageSet* set : catalog.sets()) {
        for (const auto& file : drawContactSheets(*set, folder, modeName(set->mode))) fmt::print("{}\n", file.string());
    }
}

/// Plays one stage on a few seeds, and prints how each play went.
void playOne(const Options& options, int number, int plays) {
    const Catalog catalog = loadCatalog(options.root);
    // Numbers start at 1 and records at 0. The lookup below counts on the records being in number
    // order without gaps.
    if (number < 1 || number > std::ssize(catalog.stages.records)) throw Mistake("there is no stage {}", number);
    const StageRecord& stage = catalog.stages.records[number - 1];
    std::vector<PlayJob> jobs;
    jobs.reserve(plays);
    // The seeds run from 1 up to the number of plays, so repeating the command uses the same ones.
    for (int play = 0; play < plays; ++play)
        jobs.push_back({&stage, GAMEMODE_STAGE, static_cast<std::uint32_t>(play + 1)});
    const auto outcomes = playAll(jobs, options.threads, "play");
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const PlayOutcome& outcome = outcomes[i];
        fmt::print("seed {:3}: {} after {} of {} moves, score {}, stars from {} and {}, end reason {}{}\n",
                   jobs[i].seed, outcome.won ? "won" : "lost", outcome.movesUsed, stage.maxmove, outcome.score,
                   stage.star2_score, stage.star3_score, static_cast<int>(outcome.endReason),
                   outcome.stalled ? ", stalled" : "");
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Makes, checks, measures and pictures the stages of the game. See docs/stages.md.");
    Options options;
    app.add_option("--root", options.root, "the source tree; the current folder by default");
    app.add_option("--threads", options.threads, "threads to play on; all by default");
    auto* makeCommand =
        app.add_subcommand("make", "tunes the stages that have no tuning, checks, and writes the .dat files");
    auto* checkCommand = app.add_subcommand("check", "checks every stage");
    auto* composeCommand =
        app.add_subcommand("compose", "composes every stage that is not drawn, tunes it, then makes");
    composeCommand->add_option("--seed", options.seed, "the composer's seed");
    composeCommand->add_option("--shapes", options.shapes, "the folder of outlines.txt and motifs.txt");
    auto* measureCommand =
        app.add_subcommand("measure", "plays every stage on fresh seeds; writes the table and plot in docs");
    std::filesystem::path pictures = "stage-pictures";
    auto* pictureCommand = app.add_subcommand("picture", "draws the boards of every stage, a hundred a page");
    pictureCommand->add_option("--out", pictures, "the folder of the pages");
    int stageNumber = 0, plays = 10;
    auto* playCommand = app.add_subcommand("play", "plays one stage-mode stage on a few seeds");
    playCommand->add_option("stage", stageNumber, "its number")->required();
    playCommand->add_option("--plays", plays, "how many");
    app.require_subcommand(1);
    // This macro returns from main itself on a bad option or a request for help, so nothing below
    // runs then.
    CLI11_PARSE(app, argc, argv);
    options.threads = threadCount(options.threads);
    try {
        if (*composeCommand) compose(options);
        // After compose, make tunes the drawn stages that have no entry yet and writes the assets,
        // so its result decides the exit status for both commands.
        if (*makeCommand || *composeCommand) return make(options) ? 0 : 1;
        if (*measureCommand) measure(options);
        if (*playCommand) playOne(options, stageNumber, plays);
        if (*pictureCommand) picture(options, pictures);
        if (*checkCommand) {
            Catalog catalog = loadCatalog(options.root);
            return checkAll(catalog, options.threads) ? 0 : 1;
        }
    } catch (const Mistake& mistake) {
        fmt::print(stderr, "{}\n", mistake.what());
        return 1;
    }
}
