#include "stages/Tune.h"

#include <fmt/format.h>
#include <cmath>

#include "board/format/StageFile.h"
#include "stages/Plays.h"
#include "stages/text/Compile.h"

namespace orb::stages {
namespace {

/// Plays of a stage for each decision, and the move limit they are played with: a play that has not won by then
/// counts as lost at any limit.
constexpr int kTunePlays = 48;
constexpr int kOpenLimit = 70;
constexpr int kNeedPurpose = 1;
constexpr int kStarPurpose = 2;
constexpr int kLevelRounds = 7;
constexpr int kFirstLevel = 4;
/// Stages beyond the file must still be won at times with their fewer moves.
constexpr double kLeastLoopedWins = 0.2;
/// Of the wins, the share that should earn at least two and three stars.
constexpr double kSecondStarShare = 0.6;
constexpr double kThirdStarShare = 0.25;
constexpr int kStarRounding = 100;

/// For each play, the moves it took to win, or more than kOpenLimit.
using Needs = std::vector<int>;

std::vector<Needs> needsOf(std::span<const StageRecord* const> stages, int threads, std::string_view label) {
    std::vector<PlayJob> jobs;
    for (const StageRecord* stage : stages) {
        for (int play = 0; play < kTunePlays; ++play) {
            jobs.push_back({stage, GAMEMODE_STAGE, seedFor(stage->stageIndex, kNeedPurpose, play), kOpenLimit});
        }
    }
    const auto outcomes = playAll(jobs, threads, label);
    std::vector<Needs> needs(stages.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        needs[i / kTunePlays].push_back(outcomes[i].won ? outcomes[i].movesUsed : kOpenLimit + 1);
    }
    for (Needs& some : needs) std::ranges::sort(some);
    return needs;
}

double winRateAt(const Needs& needs, int moves) {
    return static_cast<double>(std::ranges::upper_bound(needs, moves) - needs.begin()) / std::ssize(needs);
}

/// The fewest moves that win the target share of the plays; above kOpenLimit if none do.
int movesFor(const Needs& needs, int number) {
    const int wins = static_cast<int>(std::ceil(targetWinRate(number) * std::ssize(needs) - 1e-9));
    int moves = needs[std::max(0, wins - 1)];
    while (number >= kFirstLooped && moves < kOpenLimit && winRateAt(needs, loopMoves(moves)) < kLeastLoopedWins)
        ++moves;
    return moves;
}

int quantile(std::vector<std::int64_t> scores, double share) {
    std::ranges::sort(scores);
    const auto at =
        std::clamp<std::ptrdiff_t>(std::lround(share * (std::ssize(scores) - 1)), 0, std::ssize(scores) - 1);
    return static_cast<int>(scores[at]);
}

int roundedStar(int score) {
    return std::max(kStarRounding, score / kStarRounding * kStarRounding);
}

/// Plays every stage at its limit, and sets the stars from the scores of the wins.
void findStars(std::span<const StageRecord* const> stages, std::span<Tuning> tuning, int threads) {
    std::vector<PlayJob> jobs;
    for (std::size_t s = 0; s < stages.size(); ++s) {
        for (int play = 0; play < kTunePlays; ++play) {
            jobs.push_back(
                {stages[s], GAMEMODE_STAGE, seedFor(stages[s]->stageIndex, kStarPurpose, play), tuning[s].moves});
        }
    }
    const auto outcomes = playAll(jobs, threads, "stars");
    for (std::size_t s = 0; s < stages.size(); ++s) {
        std::vector<std::int64_t> wins;
        for (int play = 0; play < kTunePlays; ++play) {
            const PlayOutcome& outcome = outcomes[s * kTunePlays + play];
            if (outcome.won) wins.push_back(outcome.score);
        }
        const int first = stages[s]->firstStarScore();
        if (wins.empty()) wins.push_back(2 * first + kStarRounding);
        const int second = std::max(first + kStarRounding, roundedStar(quantile(wins, 1 - kSecondStarShare)));
        const int third = std::max(second + kStarRounding, roundedStar(quantile(wins, 1 - kThirdStarShare)));
        tuning[s].stars = {second, third};
    }
}

std::vector<const StageRecord*> pointersTo(const std::vector<StageRecord>& records) {
    std::vector<const StageRecord*> pointers;
    for (const StageRecord& record : records) pointers.push_back(&record);
    return pointers;
}

}  // namespace

double targetWinRate(int number) {
    constexpr double kFirstTen = 0.97;
    constexpr double kEasyEarly = 0.93, kHardEarly = 0.68;
    constexpr double kEasyLate = 0.76, kHardLate = 0.47, kHardLatest = 0.41;
    constexpr int kEarly = 100, kLast = 1000;
    if (number <= kSawtooth) return kFirstTen;
    const double climb = static_cast<double>((number - 1) % kSawtooth) / (kSawtooth - 1);
    if (number <= kEarly) return kEasyEarly - (kEasyEarly - kHardEarly) * climb;
    const double later = static_cast<double>(std::min(number, kLast) - kEarly) / (kLast - kEarly);
    const double hard = kHardLate - (kHardLate - kHardLatest) * later;
    return kEasyLate - (kEasyLate - hard) * climb;
}

int loopMoves(int moves) {
    StageHeader stage;
    stage.maxmove = moves;
    return moveLimitFor(stage, GAMEMODE_STAGE, 1);
}

Composed composeAndTune(const Shapes& shapes, const std::vector<Draft>& drawn, int count, std::uint32_t seed,
                        int threads) {
    const std::vector<Plan> plans = planStages(shapes, drawn, count, seed);
    std::vector<int> levels(plans.size(), kFirstLevel);
    std::vector<int> lowest(plans.size(), 0), highest(plans.size(), kTopLevel);
    std::vector<bool> settled(plans.size(), false);
    std::vector<Draft> drafts(plans.size());
    std::vector<Needs> needs(plans.size());
    for (int round = 0; round < kLevelRounds; ++round) {
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < plans.size(); ++i) {
            if (!settled[i]) open.push_back(i);
        }
        if (open.empty()) break;
        std::vector<StageRecord> records;
        for (const std::size_t i : open) {
            drafts[i] = composeDraft(plans[i], shapes, levels[i]);
            records.push_back(compile(drafts[i]));
        }
        const auto found = needsOf(pointersTo(records), threads, fmt::format("level {}", round + 1));
        for (std::size_t k = 0; k < open.size(); ++k) {
            const std::size_t i = open[k];
            needs[i] = found[k];
            const int moves = movesFor(needs[i], plans[i].number);
            // A bracket of levels closes in on the one whose limit falls in the range.
            if (moves < kFewestMoves) lowest[i] = levels[i] + 1;
            if (moves > kMostMoves) highest[i] = levels[i] - 1;
            const bool fine = moves >= kFewestMoves && moves <= kMostMoves;
            if (fine || lowest[i] > highest[i] || round + 1 == kLevelRounds) {
                settled[i] = true;
                continue;
            }
            levels[i] = std::clamp(moves < kFewestMoves ? levels[i] + 1 + (moves < kFewestMoves / 2)
                                                        : levels[i] - 1 - (moves > 2 * kMostMoves),
                                   lowest[i], highest[i]);
        }
    }
    // A stage whose best level still lies out of range keeps the draft of its last round; its limit is clamped.
    Composed composed{.drafts = drafts};
    std::vector<StageRecord> records;
    std::vector<Tuning> tuning;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        records.push_back(compile(drafts[i]));
        tuning.push_back({.moves = std::clamp(movesFor(needs[i], plans[i].number), 1, kOpenLimit)});
    }
    findStars(pointersTo(records), tuning, threads);
    for (std::size_t i = 0; i < plans.size(); ++i) composed.tuning[plans[i].number] = tuning[i];
    return composed;
}

std::map<int, Tuning> tuneStages(std::span<const StageRecord* const> stages, const std::vector<bool>& keepMoves,
                                 int threads) {
    const auto needs = needsOf(stages, threads, "moves");
    std::vector<Tuning> tuning;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const int found = std::clamp(movesFor(needs[i], stages[i]->stageIndex), 1, kOpenLimit);
        tuning.push_back({.moves = keepMoves[i] ? stages[i]->maxmove : found});
    }
    std::vector<StageRecord> limited;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        limited.push_back(*stages[i]);
        limited.back().maxmove = tuning[i].moves;
    }
    findStars(pointersTo(limited), tuning, threads);
    std::map<int, Tuning> found;
    for (std::size_t i = 0; i < stages.size(); ++i) found[stages[i]->stageIndex] = tuning[i];
    return found;
}

}  // namespace orb::stages
