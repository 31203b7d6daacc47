#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "board/HeadlessPlay.h"

// Many plays of the game's own board and search, spread over threads.
namespace orb::stages {

struct PlayJob {
    const StageRecord* stage = nullptr;
    GameMode mode = GAMEMODE_STAGE;
    std::uint32_t seed = 1;
    std::optional<int> moveLimit;
};

/// Calls the work with every index below the count, on `threads` threads.
void forEachParallel(std::size_t count, int threads, const std::function<void(std::size_t)>& work);

/// Plays every job on `threads` threads, with a progress bar on the error stream. The outcomes are in the order of
/// the jobs, and the same for any number of threads.
std::vector<PlayOutcome> playAll(std::span<const PlayJob> jobs, int threads, std::string_view label);

/// A seed of its own for each stage, purpose and play, so that tuning and measuring never share a game.
std::uint32_t seedFor(int stageNumber, int purpose, int play);

/// The hardware's threads, unless the caller asks for fewer.
int threadCount(int asked);

}  // namespace orb::stages
