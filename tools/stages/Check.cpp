/*
 * Tests stage records and turns each broken rule into a line of text. checkSet runs checkStage for
 * the records in parallel, joins the results in set order and then compares the stages with one
 * another. Behind checkStage, a StageChecker follows the flow from cell to cell, reads the goals
 * and starts a few headless plays, while its methods add to one shared list. The feature table
 * serves both to describe a stage and to check that features first appear where they are taught.
 */
#include "stages/Check.h"

#include <fmt/ranges.h>
#include <set>
#include <unordered_map>

#include "board/format/StageFile.h"
#include "stages/Flow.h"
#include "stages/Mistake.h"
#include "stages/Plays.h"

namespace orb::stages {
namespace {

/// An online or arcade board has at least this many swaps on its opening board.
constexpr int kRichInMoves = 8;
/// Opening boards looked at for a stage.
constexpr int kOpeningSeeds = 4;
constexpr int kCheckPurpose = 7;
constexpr int kMatchLength = 3;

bool anyCell(const StageRecord& stage, const auto& test) {
    return std::ranges::any_of(stage.maps, [&](const MapRecord& map) { return std::ranges::any_of(map.cells, test); });
}
template <KindSet kind>
bool hasKind(const StageRecord& stage) {
    return stage.countCells(kind) > 0;
}

// The stage numbers agree with the tables in Compose.cpp, such as wood 3 and warp 35, so a change
// on one side needs the same change on the other. Features overlap: a stage of three maps also
// shows two maps.
constexpr std::array<Feature, 16> kFeatures{{
    {"wood", 3, hasKind<BlockKind::Wood>},
    {"totem", 12, hasKind<BlockKind::Totem>},
    {"mirror", 25, hasKind<BlockKind::Mirror>},
    {"cage", 30, hasKind<BlockKind::Cage>},
    {"warp", 35, [](const StageRecord& s) { return anyCell(s, [](const CellData& c) { return c.bWarpOut; }); }},
    {"turned flow", 40,
     [](const StageRecord& s) { return anyCell(s, [](const CellData& c) { return c.flowDir != FlowDir::Down; }); }},
    {"pipe", 40,
     [](const StageRecord& s) { return std::ranges::any_of(s.maps, [](auto& m) { return !m.pipes.empty(); }); }},
    {"grass", 45, hasKind<BlockKind::Grass>},
    {"swamp", 52, hasKind<BlockKind::Swamp>},
    {"two maps", 56, [](const StageRecord& s) { return s.maps.size() >= 2; }},
    {"lava", 60, hasKind<BlockKind::Lava>},
    {"crystal", 65, hasKind<BlockKind::Crystal>},
    {"mini box", 65, hasKind<BlockKind::Mini>},
    {"ice", 72, hasKind<BlockKind::Ice>},
    {"three maps", 80, [](const StageRecord& s) { return s.maps.size() >= 3; }},
    {"door", 25, [](const StageRecord& s) { return anyCell(s, isDoor); }},
}};

class StageChecker {
public:
    StageChecker(const StageRecord& stage, GameMode mode) : m_stage(stage), m_mode(mode) {}

    // Every check runs even if an earlier one has failed, so one pass reports them all. The list
    // is moved out at the end, so a checker serves for one run.
    std::vector<std::string> run() {
        checkRefill();
        checkMirrors();
        checkStandingMatches();
        checkGoals();
        checkOpening();
        if (m_mode != GAMEMODE_STAGE && m_stage.maps.size() != 1) problem("an online or arcade stage has one map");
        if (m_mode != GAMEMODE_STAGE && m_stage.countCells(kTileKinds | BlockKind::Mirror | BlockKind::Mini) > 0) {
            problem("an online or arcade board is open: no tile, mirror or mini box");
        }
        return std::move(m_problems);
    }

private:
    template <class... Args>
    void problem(fmt::format_string<Args...> reason, Args&&... args) {
        m_problems.push_back(
            fmt::format("stage {}: {}", m_stage.stageIndex, fmt::format(reason, std::forward<Args>(args)...)));
    }
    template <class... Args>
    void problemAt(Spot spot, fmt::format_string<Args...> reason, Args&&... args) {
        m_problems.push_back(fmt::format("stage {}, {}: {}", m_stage.stageIndex, placeOf(spot.map, spot.pos),
                                         fmt::format(reason, std::forward<Args>(args)...)));
    }

    void forEachCell(const auto& visit) {
        for (int map = 0; map < std::ssize(m_stage.maps); ++map) {
            for (const CellData& cell : m_stage.maps[map].cells) visit(Spot{map, cell.pos()}, cell);
        }
    }

    /// Follows the flow until it ends or comes round; true as soon as `stop` holds.
    bool follow(Spot from, const auto& stop) {
        // Keys of the spots already passed: a flow that comes round fails the insert and ends the
        // walk instead of looping for ever. The start is tested by `stop` as well.
        std::set<int> seen;
        for (std::optional<Spot> spot = from; spot && seen.insert(spot->key()).second;
             spot = nextSpot(m_stage, *spot)) {
            if (stop(*spot)) return true;
        }
        return false;
    }

    void checkRefill() {
        std::set<int> fed;
        forEachCell([&](Spot spot, const CellData& cell) {
            // A walk stops at the first cell already fed, because each spot has one successor and
            // the rest of that way was marked before. If A feeds C and D, a generator B that joins
            // at C adds only itself.
            if (cell.bGenTile) follow(spot, [&](Spot on) { return !fed.insert(on.key()).second; });
        });
        forEachCell([&](Spot spot, const CellData&) {
            if (!fed.contains(spot.key()))
                problemAt(spot, "no generator's flow reaches the cell, so it is never refilled");
        });
    }

    void checkMirrors() {
        forEachCell([&](Spot spot, const CellData& cell) {
            if (!cell.isContainMainKind(BlockKind::Mirror)) return;
            const bool reaches =
                follow(spot, [&](Spot on) { return isDoor(*m_stage.maps[on.map].getCellData(on.pos)); });
            if (!reaches) problemAt(spot, "the mirror's flow reaches no door");
        });
    }

    /// A colour that the text gives, or -1.
    int fixedColor(int map, GridPos pos) const {
        // The match test steps past the edge of the board and into gaps, so both cases answer -1
        // before any cell is read.
        if (!pos.onBoard()) return -1;
        const CellData* cell = m_stage.maps[map].getCellData(pos);
        if (!cell || !cell->isContainMainKind(BlockKind::Jewel)) return -1;
        const int code = cell->getBlockKIndSub(BlockKind::Jewel);
        const int slot = slotOfJewelCode(code);
        // A colour bomb or a jewel of any colour has no fixed slot, so it never counts towards a
        // line.
        return specialOfJewelCode(code) == SpecialKind::ColorBomb || slot == kAnyColorSlot ? -1 : slot;
    }

    void checkStandingMatches() {
        forEachCell([&](Spot spot, const CellData&) {
            const int color = fixedColor(spot.map, spot.pos);
            if (color < 0) return;
            // Looking only towards +x and +y finds each line from its lower end. The count stops
            // at three, so four in a row from x = 2 to 5 give two problems, at 2 and at 3.
            for (const GridPos step : {GridPos{1, 0}, GridPos{0, 1}}) {
                int length = 1;
                while (length < kMatchLength &&
                       fixedColor(spot.map, spot.pos + GridPos{step.x * length, step.y * length}) == color)
                    ++length;
                if (length == kMatchLength) problemAt(spot, "three jewels of one colour stand in a line");
            }
        });
    }

    void checkGoals() {
        for (const MissionKind mission : m_stage.missions()) {
            if (mission != MissionKind::Jewel) continue;
            const auto kinds =
                std::ranges::count_if(m_stage.mission_removeblockcnt, [](int count) { return count > 0; });
            if (kinds != 2) problem("a jewel goal names {} kinds, not two", kinds);
        }
        if (m_stage.isMission(MissionKind::Score) && m_stage.t_mission_score <= 0) problem("the score goal is 0");
        for (const MissionKind mission : m_stage.missions()) {
            const KindSet kind = kindOfMission(mission);
            if (kind != 0 && m_stage.countCells(kind) == 0)
                problem("the goal {} has nothing to clear", static_cast<int>(mission));
        }
        if (m_mode != GAMEMODE_STAGE) return;
        const int first = m_stage.firstStarScore();
        // Both steps must rise strictly: 10000, 20000, 20000 is reported.
        if (!(first < m_stage.star2_score && m_stage.star2_score < m_stage.star3_score)) {
            problem("the star scores {}, {}, {} do not rise", first, m_stage.star2_score, m_stage.star3_score);
        }
    }

    // Starts one play for each of four seeds and makes no move in it. A play that is over at once
    // ends the whole check, as the mean would lack a full total.
    void checkOpening() {
        std::ptrdiff_t total = 0;
        for (int play = 0; play < kOpeningSeeds; ++play) {
            HeadlessPlay opening(m_stage, {.mode = m_mode, .seed = seedFor(m_stage.stageIndex, kCheckPurpose, play)});
            if (opening.isOver()) return problem("the play is over before the first move");
            const auto swaps = std::ssize(opening.map().getLegalSwaps());
            // A board that needed a shuffle counts as one without a move, even if it has swaps
            // afterwards.
            if (opening.outcome().shuffles > 0 || swaps == 0) problem("the opening board of seed {} has no move", play);
            total += swaps;
        }
        // With 9, 8, 7 and 6 swaps the total is 30 and the mean 7.5, which falls short of 8 and is
        // reported for online and arcade boards only.
        const double mean = static_cast<double>(total) / kOpeningSeeds;
        if (m_mode != GAMEMODE_STAGE && mean < kRichInMoves) {
            problem("an opening board has {:.1f} moves on average, fewer than {}", mean, kRichInMoves);
        }
    }

    const StageRecord& m_stage;
    GameMode m_mode;
    std::vector<std::string> m_problems;
};

/// Two stages are the same when they differ in nothing but number, moves and stars.
StageRecord withoutTuning(StageRecord stage) {
    // Works on a copy taken by value. Equal fields here let two records write the same text, which
    // is what checkBetween compares.
    stage.stageIndex = 0;
    stage.maxmove = 0;
    stage.star1_score = stage.star2_score = stage.star3_score = 0;
    return stage;
}

void checkBetween(const StageSet& set, std::vector<std::string>& problems) {
    std::unordered_map<std::string, int> seen;
    for (const StageRecord& stage : set.records) {
        // A failed emplace leaves the old entry, so the message names the first stage with this
        // content: if 4, 9 and 12 are alike, 9 and 12 both point to 4.
        const auto [first, fresh] = seen.emplace(asText(writeStageRecord(withoutTuning(stage))), stage.stageIndex);
        if (!fresh) problems.push_back(fmt::format("stage {}: the same as stage {}", stage.stageIndex, first->second));
    }
    for (std::size_t i = 1; i < set.records.size(); ++i) {
        const StageRecord& before = set.records[i - 1];
        const StageRecord& stage = set.records[i];
        if (outlineKey(before) == outlineKey(stage) && before.missions() == stage.missions()) {
            problems.push_back(
                fmt::format("stage {}: the same outline and goals as the stage before", stage.stageIndex));
        }
    }
    if (set.mode != GAMEMODE_STAGE) return;
    for (const Feature& feature : kFeatures) {
        // Relies on the records standing in stage order, since the first match is taken as the
        // earliest.
        const auto first = std::ranges::find_if(set.records, feature.shows);
        if (first == set.records.end()) continue;
        if (first->stageIndex < feature.firstStage) {
            problems.push_back(fmt::format("stage {}: shows {} before stage {}, which teaches it", first->stageIndex,
                                           feature.name, feature.firstStage));
        } else if (feature.firstStage <= std::ssize(set.records) && first->stageIndex > feature.firstStage) {
            // With wood first seen in stage 5, stage 3 is reported as not showing it. A set too
            // short to contain the teaching stage is let off.
            problems.push_back(
                fmt::format("stage {}: teaches {} but does not show it", feature.firstStage, feature.name));
        }
    }
}

}  // namespace

std::span<const Feature> features() {
    return kFeatures;
}

std::vector<std::string_view> featuresOf(const StageRecord& stage) {
    std::vector<std::string_view> shown;
    for (const Feature& feature : kFeatures) {
        if (feature.shows(stage)) shown.push_back(feature.name);
    }
    return shown;
}

std::vector<std::string> checkStage(const StageRecord& stage, GameMode mode) {
    return StageChecker(stage, mode).run();
}

std::vector<std::string> checkSet(const StageSet& set, int threads) {
    // One slot for each stage, made before the threads start: each call writes only to its own
    // index, so no lock is needed and the messages keep set order whichever thread ends first.
    std::vector<std::vector<std::string>> found(set.records.size());
    forEachParallel(found.size(), threads,
                    [&](std::size_t index) { found[index] = checkStage(set.records[index], set.mode); });
    std::vector<std::string> problems;
    for (auto& some : found) std::ranges::move(some, std::back_inserter(problems));
    checkBetween(set, problems);
    return problems;
}

std::string outlineKey(const StageRecord& stage) {
    std::string key;
    for (const MapRecord& map : stage.maps) {
        // Each map gives one character per board cell and a closing bar, so keys are equal only if
        // the maps match in number, order and shape.
        std::string cells(kBoardCells, '.');
        for (const CellData& cell : map.cells) cells[cell.pos().index()] = 'o';
        key += cells + '|';
    }
    return key;
}

}  // namespace orb::stages
