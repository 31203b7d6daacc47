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
constexpr int kTunePlays = 80;
constexpr int kOpenLimit = 70;
constexpr int kNeedPurpose = 1;
constexpr int kStarPurpose = 2;
constexpr int kLevelRounds = 7;
constexpr int kFirstLevel = 6;
/// Times a stage may be made of other shapes when no level suits it, and the moves over the range it may keep.
constexpr int kReplans = 4;
constexpr int kMovesToSpare = 5;
/// Stages beyond the file must still be won at times with their fewer moves.
constexpr double kLeastLoopedWins = 0.2;
/// Of the wins, the share that should earn at least two and three stars.
constexpr double kSecondStarShare = 0.6;
constexpr double kThirdStarShare = 0.22;
constexpr int kStarRounding = 100;
/// A stage's limit is raised while the plays for its stars win less than its target by this, or less than the least.
constexpr double kShareToSpare = 0.15;
constexpr double kLeastShare = 0.3;
constexpr int kSettleRounds = 4;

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

/// Plays every stage at its limit, and sets the stars from the scores of the wins. Returns the share of plays won.
std::vector<double> findStars(std::span<const StageRecord* const> stages, std::span<Tuning> tuning, int threads) {
    std::vector<double> shares;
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
        shares.push_back(static_cast<double>(wins.size()) / kTunePlays);
        const int first = stages[s]->firstStarScore();
        if (wins.empty()) wins.push_back(2 * first + kStarRounding);
        const int second = std::max(first + kStarRounding, roundedStar(quantile(wins, 1 - kSecondStarShare)));
        const int third = std::max(second + kStarRounding, roundedStar(quantile(wins, 1 - kThirdStarShare)));
        tuning[s].stars = {second, third};
    }
    return shares;
}

/// Sets the stars, and first gives a move more to each stage that the plays for the stars won far less often than
/// its target asked; they are played on other seeds than the limit was found on.
void settleLimits(std::span<const StageRecord* const> stages, std::span<Tuning> tuning, const std::vector<bool>& fixed,
                  int threads) {
    for (int round = 0;; ++round) {
        const std::vector<double> shares = findStars(stages, tuning, threads);
        if (round == kSettleRounds) return;
        bool raised = false;
        for (std::size_t s = 0; s < stages.size(); ++s) {
            const double least = std::max(kLeastShare, targetWinRate(stages[s]->stageIndex) - kShareToSpare);
            if (fixed[s] || shares[s] >= least || tuning[s].moves >= kOpenLimit) continue;
            ++tuning[s].moves;
            raised = true;
        }
        if (!raised) return;
    }
}

std::vector<const StageRecord*> pointersTo(const std::vector<StageRecord>& records) {
    std::vector<const StageRecord*> pointers;
    pointers.reserve(records.size());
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
    // Each ten from a round number on climbs from easy to hard, so that the stages that bring in a kind, mostly at
    // round numbers, are easy.
    const double climb = static_cast<double>(number % kSawtooth) / (kSawtooth - 1);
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

namespace {

/// Finds for each plan the level whose move limit falls in the range, by a bracket that closes in on it. Returns
/// whether each plan found one.
std::vector<bool> searchLevels(const std::vector<Plan>& plans, const Shapes& shapes, std::span<const std::size_t> open,
                               std::vector<Draft>& drafts, std::vector<Needs>& needs, int threads) {
    std::vector<int> levels(plans.size(), kFirstLevel), lowest(plans.size(), 0), highest(plans.size(), kTopLevel);
    std::vector<bool> fine(plans.size(), false);
    std::vector<std::size_t> left(open.begin(), open.end());
    for (int round = 0; round < kLevelRounds && !left.empty(); ++round) {
        std::vector<StageRecord> records;
        for (const std::size_t i : left) {
            drafts[i] = composeDraft(plans[i], shapes, levels[i]);
            records.push_back(compile(drafts[i]));
        }
        const auto found = needsOf(pointersTo(records), threads, fmt::format("level {}", round + 1));
        std::vector<std::size_t> next;
        for (std::size_t k = 0; k < left.size(); ++k) {
            const std::size_t i = left[k];
            needs[i] = found[k];
            const int moves = movesFor(needs[i], plans[i].number);
            if (moves < kFewestMoves) lowest[i] = levels[i] + 1;
            if (moves > kMostMoves) highest[i] = levels[i] - 1;
            fine[i] = moves >= kFewestMoves && moves <= kMostMoves;
            if (fine[i] || lowest[i] > highest[i]) continue;
            const int step = moves < kFewestMoves ? 1 + (moves < kFewestMoves / 2) : -1 - (moves > 2 * kMostMoves);
            levels[i] = std::clamp(levels[i] + step, lowest[i], highest[i]);
            next.push_back(i);
        }
        left = std::move(next);
    }
    return fine;
}

}  // namespace

Composed composeAndTune(const Shapes& shapes, const std::vector<Draft>& drawn, int count, std::uint32_t seed,
                        int threads) {
    Planner planner(shapes, seed);
    std::vector<Plan> plans = planStages(planner, drawn, count);
    std::vector<Draft> drafts(plans.size());
    std::vector<Needs> needs(plans.size());
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < plans.size(); ++i) open.push_back(i);
    for (int plan = 0; plan <= kReplans && !open.empty(); ++plan) {
        const std::vector<bool> fine = searchLevels(plans, shapes, open, drafts, needs, threads);
        std::vector<std::size_t> unfit;
        for (const std::size_t i : open) {
            // A stage that no level makes playable in the range is made of other shapes; the last try stays.
            const int moves = movesFor(needs[i], plans[i].number);
            const bool playable = moves <= kMostMoves + kMovesToSpare && moves >= kFewestMoves - kMovesToSpare;
            if (fine[i] || playable || plan == kReplans) continue;
            const auto neighbour = [&](std::size_t k) {
                return k < plans.size() && std::abs(plans[k].number - plans[i].number) == 1 ? &plans[k] : nullptr;
            };
            plans[i] = planner.plan(plans[i].number, neighbour(i - 1), neighbour(i + 1));
            unfit.push_back(i);
        }
        if (!unfit.empty()) fmt::print(stderr, "{} stages composed again\n", unfit.size());
        open = std::move(unfit);
    }
    Composed composed{.drafts = drafts};
    std::vector<StageRecord> records;
    std::vector<Tuning> tuning;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        records.push_back(compile(drafts[i]));
        tuning.push_back({.moves = std::clamp(movesFor(needs[i], plans[i].number), 1, kOpenLimit)});
    }
    settleLimits(pointersTo(records), tuning, std::vector<bool>(plans.size(), false), threads);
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
    settleLimits(pointersTo(limited), tuning, keepMoves, threads);
    std::map<int, Tuning> found;
    for (std::size_t i = 0; i < stages.size(); ++i) found[stages[i]->stageIndex] = tuning[i];
    return found;
}

}  // namespace orb::stages
