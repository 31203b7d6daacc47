/*
 * Plays each stage of a set many times with the search and turns the outcomes into a Markdown
 * report. measureStages builds one flat list of jobs, lets playAll spread it over threads, and
 * folds the outcomes back into one Measure a stage, in order of stage number. measureTable then
 * puts the targets from summaryOf above one row for each stage. summaryOf takes win rates from the
 * measures but goals, maps and outlines from the records, so both arguments have to describe the
 * same set.
 */
#include "stages/Measure.h"

#include <fmt/ranges.h>
#include <map>
#include <set>

#include "board/format/StageFile.h"
#include "stages/Check.h"
#include "stages/Mistake.h"
#include "stages/Plays.h"
#include "stages/Tune.h"

namespace orb::stages {
namespace {

// Goes into seedFor, which mixes it into each seed. Work that needs games of its own has to pass
// another number.
constexpr int kMeasurePurpose = 3;
constexpr int kHundred = 100;
constexpr int kFirstTen = 10;
constexpr int kLeastWins = 2;

// A whole of 0 gives 0, so a range without plays or a set without wins does not divide by zero.
// share(3, 20) gives 0.15.
double share(int part, int whole) {
    return whole == 0 ? 0 : static_cast<double>(part) / whole;
}

/// Whether the cells of a map mirror themselves across its middle column or its middle row.
bool isMirrored(const MapRecord& map) {
    // Only the presence of a cell at the mirrored position counts, not what lies on it. Testing
    // the cells once is enough, because a mirrored position mirrors back to where it came from.
    const auto across = [&](auto mirror) {
        return std::ranges::all_of(
            map.cells, [&](const CellData& cell) { return map.getCellData(mirror(cell.pos())) != nullptr; });
    };
    return across([](GridPos p) {
               return GridPos{kBoardSide - 1 - p.x, p.y};
           }) ||
           across([](GridPos p) {
               return GridPos{p.x, kBoardSide - 1 - p.y};
           });
}

// Stage numbers from first to last, both included, and the win rate wanted of them as a fraction
// of 1, with both limits allowed.
struct Range {
    int first, last;
    double least, most;
};

std::string verdict(bool met) {
    return met ? "met" : "**missed**";
}

std::string summaryOf(const std::vector<Measure>& measures, const StageSet& set) {
    std::string text = "## Targets\n\n| target | measured | |\n|---|---|---|\n";
    const auto row = [&](std::string_view target, std::string_view measured, bool met) {
        text += fmt::format("| {} | {} | {} |\n", target, measured, verdict(met));
    };
    // The first hundred stages have two ranges of their own, and each further hundred gets the
    // same one. With 250 measures the loop adds 101 to 200 and 201 to 300. The count of measures
    // stands for the highest stage number, so the numbers have to run from 1 without gaps.
    std::vector<Range> ranges{{1, kFirstTen, 0.9, 1.0}, {kFirstTen + 1, kHundred, 0.6, 0.95}};
    for (int first = kHundred + 1; first <= std::ssize(measures); first += kHundred) {
        ranges.push_back({first, first + kHundred - 1, 0.4, 0.75});
    }
    for (const Range& range : ranges) {
        int wins = 0, plays = 0;
        for (const Measure& m : measures) {
            // Plays are counted only for stages that were measured, so a last range that is partly
            // filled still gets a true rate. A range with no plays is reported as missed.
            if (m.number >= range.first && m.number <= range.last) wins += m.wins, plays += kMeasurePlays;
        }
        const double rate = share(wins, plays);
        row(fmt::format("stages {} to {} won {:.0f} to {:.0f} %", range.first, range.last, 100 * range.least,
                        100 * range.most),
            fmt::format("{:.1f} %", 100 * rate), plays > 0 && rate >= range.least && rate <= range.most);
    }
    std::vector<int> rare, loopLost;
    int wins = 0, threeStars = 0, inRange = 0, easyAfterHard = 0, blocks = 0;
    for (std::size_t i = 0; i < measures.size(); ++i) {
        const Measure& m = measures[i];
        if (m.wins < kLeastWins) rare.push_back(m.number);
        // Stages that were not replayed hold -1 here, so they are not taken for stages that lost
        // every replay.
        if (m.loopedWins == 0) loopLost.push_back(m.number);
        wins += m.wins;
        threeStars += m.threeStars;
        inRange += m.moves >= kFewestMoves && m.moves <= kMostMoves;
        // Compares a stage with the one before it in the list, which works because measureStages
        // returns them in order of number. The test of i keeps the first entry from reading before
        // the start.
        if (m.number > kFirstTen && m.number % kSawtooth == 0 && i > 0) {
            ++blocks;
            easyAfterHard += m.wins > measures[i - 1].wins;
        }
    }
    row("every stage won at least twice in 20", rare.empty() ? "all" : fmt::format("not {}", fmt::join(rare, ", ")),
        rare.empty());
    row("stages 501 to 1000 won at least once with 5 % fewer moves",
        loopLost.empty() ? "all" : fmt::format("not {}", fmt::join(loopLost, ", ")), loopLost.empty());
    // Three-star wins are set against wins, not plays, so lost plays do not pull the share down.
    // The band from 0.18 to 0.32 is what counts as about a quarter.
    const double starShare = share(threeStars, wins);
    row("about a quarter of the wins earn three stars", fmt::format("{:.1f} %", 100 * starShare),
        starShare >= 0.18 && starShare <= 0.32);
    const double movesShare = share(inRange, std::ssize(measures));
    row("most stages allow 15 to 40 moves", fmt::format("{:.1f} %", 100 * movesShare), movesShare > 0.5);
    // Nine in ten are enough, and whole numbers keep the test exact: of 98 pairs, 89 pass as 890
    // >= 882, while 88 fail as 880 < 882.
    row("an easy stage after each hard one: each stage of a round number from 20 on is won more often than the one "
        "before it",
        fmt::format("{} of {}", easyAfterHard, blocks), easyAfterHard * 10 >= blocks * 9);

    std::map<MissionKind, int> missions;
    std::set<std::string> outlines;
    int multiMap = 0, symmetric = 0;
    std::map<std::string_view, int> shown;
    std::set<FlowDir> flows;
    for (const StageRecord& stage : set.records) {
        for (const MissionKind mission : stage.missions()) {
            if (mission != MissionKind::None) ++missions[mission];
        }
        // The stage as a whole and each of its maps alone are entered, and the set drops repeated
        // keys. The row below can therefore count more outlines than there are stages.
        outlines.insert(outlineKey(stage));
        for (const MapRecord& map : stage.maps) outlines.insert(outlineKey({.maps = {map}}));
        multiMap += stage.maps.size() > 1;
        symmetric += std::ranges::all_of(stage.maps, isMirrored);
        for (const std::string_view feature : featuresOf(stage)) ++shown[feature];
        for (const MapRecord& map : stage.maps) {
            for (const CellData& cell : map.cells) flows.insert(cell.flowDir);
        }
    }
    int fewestMission = INT32_MAX;
    std::string missionList;
    for (int kind = 1; kind <= static_cast<int>(MissionKind::Totem); ++kind) {
        // Indexing the map adds a goal that no stage has with a count of 0, so it pulls the
        // minimum down and misses the target instead of dropping out of the list.
        const int count = missions[static_cast<MissionKind>(kind)];
        fewestMission = std::min(fewestMission, count);
        missionList +=
            fmt::format("{}{} {}", missionList.empty() ? "" : ", ", nameOf(static_cast<MissionKind>(kind)), count);
    }
    row("each of the nine goals in at least 30 stages", missionList, fewestMission >= 30);
    row("mostly symmetric",
        fmt::format("{:.1f} % of the stages have maps that mirror themselves",
                    100 * share(symmetric, std::ssize(set.records))),
        symmetric * 2 > std::ssize(set.records));
    row("at least 100 stages of two or three maps", fmt::format("{}", multiMap), multiMap >= 100);
    row("all four flow directions", fmt::format("{}", flows.size()), flows.size() == 4);
    row("at least 100 outlines", fmt::format("{} different maps", outlines.size()), outlines.size() >= 100);
    std::string featureList;
    for (const auto& [feature, count] : shown)
        featureList += fmt::format("{}{} {}", featureList.empty() ? "" : ", ", feature, count);
    text += fmt::format("\nStages that show each feature: {}.\n", featureList);
    return text;
}

}  // namespace

std::vector<Measure> measureStages(const StageSet& set, int threads) {
    std::vector<PlayJob> jobs;
    for (const StageRecord& stage : set.records) {
        for (int play = 0; play < kMeasurePlays; ++play) {
            // The replay with fewer moves takes the same seed as the normal play, so the two
            // differ only in their move limit. Jobs keep pointers into set.records, which must
            // stay in place until the outcomes are folded.
            const std::uint32_t seed = seedFor(stage.stageIndex, kMeasurePurpose, play);
            jobs.push_back({&stage, set.mode, seed, std::nullopt});
            if (stage.stageIndex >= kFirstLooped) jobs.push_back({&stage, set.mode, seed, loopMoves(stage.maxmove)});
        }
    }
    const auto outcomes = playAll(jobs, threads, "measure");
    std::map<int, Measure> measures;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const StageRecord& stage = *jobs[i].stage;
        Measure& m = measures[stage.stageIndex];
        // A number of 0 marks an entry that the map has just made, so stage numbers must not be 0.
        // Later jobs of the same stage add to the entry.
        if (m.number == 0) {
            m = {.number = stage.stageIndex,
                 .moves = stage.maxmove,
                 .target = targetWinRate(stage.stageIndex),
                 .loopedWins = stage.stageIndex >= kFirstLooped ? 0 : -1};
            m.features = fmt::format("{}", fmt::join(featuresOf(stage), ", "));
        }
        const PlayOutcome& outcome = outcomes[i];
        // Only replays carry a move limit. Leaving here keeps their wins out of the normal wins,
        // stars and moves.
        if (jobs[i].moveLimit) {
            m.loopedWins += outcome.won;
            continue;
        }
        if (!outcome.won) continue;
        m.movesUsed += outcome.movesUsed;
        ++m.wins;
        m.threeStars += outcome.score >= stage.star3_score;
    }
    std::vector<Measure> result;
    for (auto& [number, m] : measures) {
        // Up to here movesUsed is a sum over the wins: 18, 20 and 25 moves give 63, and then a
        // mean of 21. Without a win it stays 0.
        if (m.wins > 0) m.movesUsed /= m.wins;
        result.push_back(m);
    }
    return result;
}

std::string measureTable(const std::vector<Measure>& measures, const StageSet& set) {
    std::string text = fmt::format(
        "# Stage measurements\n\nWritten by `orbvale-stages measure`: the game's own search played each stage {} times "
        "on seeds that tuning never used, with no item and no continue. Stages 501 to 1000 were played again with the "
        "fewer moves they get when they are replayed beyond the file.\n\n",
        kMeasurePlays);
    text += summaryOf(measures, set);
    text +=
        "\n## Stages\n\n| stage | moves | target % | wins | three stars | wins, fewer moves | moves used | shows |\n"
        "|---|---|---|---|---|---|---|---|\n";
    for (const Measure& m : measures) {
        // A stage that was not replayed gets an empty column, so that it differs from a replayed
        // stage with 0 wins.
        text += fmt::format("| {} | {} | {:.0f} | {} | {} | {} | {:.1f} | {} |\n", m.number, m.moves, 100 * m.target,
                            m.wins, m.threeStars, m.loopedWins < 0 ? std::string() : std::to_string(m.loopedWins),
                            m.movesUsed, m.features);
    }
    return text;
}

}  // namespace orb::stages
