#include <CLI/CLI.hpp>
#include <chrono>

#include "board/format/StageFile.h"
#include "stages/Catalog.h"
#include "stages/Check.h"
#include "stages/Mistake.h"
#include "stages/Plays.h"

namespace {

using namespace orb;
using namespace orb::stages;

void timePlays(const Catalog& catalog, int threads) {
    std::vector<PlayJob> jobs;
    for (const StageRecord& stage : catalog.stages.records) {
        for (int play = 0; play < 4; ++play)
            jobs.push_back({&stage, GAMEMODE_STAGE, seedFor(stage.stageIndex, 9, play), 60});
    }
    const auto start = std::chrono::steady_clock::now();
    const auto outcomes = playAll(jobs, threads, "time");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int moves = 0, wins = 0;
    for (const auto& outcome : outcomes) moves += outcome.movesUsed, wins += outcome.won;
    fmt::print("{} plays, {} wins, {} moves in {:.1f} s on {} threads\n", jobs.size(), wins, moves, seconds, threads);
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        fmt::print("{} {} {} {}\n", jobs[i].stage->stageIndex, outcomes[i].won, outcomes[i].movesUsed,
                   outcomes[i].score);
}

/// Prints every problem; true if there was none.
bool checkAll(Catalog& catalog, int threads) {
    std::size_t count = 0;
    for (const StageSet* set : catalog.sets()) {
        for (const std::string& problem : checkSet(*set, threads)) fmt::print(stderr, "{}\n", problem), ++count;
        fmt::print("{} {} stages checked\n", set->records.size(),
                   set->mode == GAMEMODE_STAGE   ? "stage-mode"
                   : set->mode == GAMEMODE_MULTI ? "online"
                                                 : "arcade");
    }
    if (count > 0) fmt::print(stderr, "{} problems\n", count);
    return count == 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Makes, checks, measures and pictures the stages.");
    std::string root = ".";
    int threads = 0;
    app.add_option("--root", root, "the source tree");
    app.add_option("--threads", threads, "threads to play on; all by default");
    auto* check = app.add_subcommand("check", "checks every stage, and plays none");
    auto* timing = app.add_subcommand("time", "times a few plays");
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);
    try {
        Catalog catalog = loadCatalog(root);
        if (*timing) timePlays(catalog, threadCount(threads));
        if (*check && !checkAll(catalog, threadCount(threads))) return 1;
    } catch (const Mistake& mistake) {
        fmt::print(stderr, "{}\n", mistake.what());
        return 1;
    }
}
