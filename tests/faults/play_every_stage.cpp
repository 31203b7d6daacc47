// Lets auto play play every stage of the three stage files to its result, on every core.
//
//   orbvale-play-every-stage [THREADS] [EVERY]
//
// EVERY > 1 plays only every EVERY-th stage of each file.
#include <fmt/core.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "board/HeadlessPlay.h"
#include "board/format/StageFile.h"
#include "engine/files/Files.h"

namespace {

using namespace orb;

/// A match or an arcade game is ended by its clock or its budget, not by running out of moves.
constexpr int kEndlessTurns = 150;

struct Tally {
    int played = 0;
    int won = 0;
    int cutShort = 0;
    long moves = 0;
};

/// A stage play must end; a match or an arcade game may outlast the turn limit, which the clock or the budget ends in
/// the game.
bool endedAsItShould(GameMode mode, const PlayOutcome& outcome, bool over) {
    return !outcome.stalled && (over || mode != GAMEMODE_STAGE);
}

int playFile(GameMode mode, int threads, int every) {
    const std::string path = fmt::format("{}/{}", ORBVALE_ASSETS, stageFileName(mode));
    const auto stages = loadStageDataAll(readFile(path).value_or(Bytes()));
    if (!stages || stages->empty()) {
        fmt::print(stderr, "{} cannot be read\n", path);
        return 1;
    }
    std::atomic<std::size_t> next = 0;
    std::atomic<int> failures = 0;
    std::mutex tallyLock;
    Tally tally;
    const auto work = [&] {
        for (std::size_t index; (index = next.fetch_add(every)) < stages->size();) {
            HeadlessPlay play((*stages)[index], {.mode = mode,
                                                 .seed = static_cast<std::uint32_t>(index + 1),
                                                 .turnLimit = mode == GAMEMODE_STAGE ? 500 : kEndlessTurns});
            const PlayOutcome& outcome = play.playToEnd();
            const bool sound = endedAsItShould(mode, outcome, play.isOver());
            if (!sound) {
                fmt::print(stderr, "{} record {}: no result after {} moves{}\n", path, index + 1, outcome.movesUsed,
                           outcome.stalled ? ", a turn never came to rest" : "");
                ++failures;
            }
            const std::scoped_lock lock(tallyLock);
            ++tally.played;
            tally.won += outcome.won;
            tally.cutShort += !play.isOver();
            tally.moves += outcome.movesUsed;
        }
    };
    std::vector<std::jthread> workers;
    workers.reserve(threads);
    for (int i = 0; i < threads; ++i) workers.emplace_back(work);
    workers.clear();
    fmt::print("{}: {} played, {} won, {} stopped at the turn limit, {:.1f} moves a play\n", stageFileName(mode),
               tally.played, tally.won, tally.cutShort, static_cast<double>(tally.moves) / tally.played);
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const int threads = argc > 1 ? std::atoi(argv[1]) : static_cast<int>(std::thread::hardware_concurrency());
    const int every = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    int status = 0;
    for (const GameMode mode : {GAMEMODE_STAGE, GAMEMODE_MULTI, GAMEMODE_ARCADE}) {
        status |= playFile(mode, std::max(1, threads), every);
    }
    return status;
}
