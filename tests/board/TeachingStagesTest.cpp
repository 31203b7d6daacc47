/*
 * Tests that chosen stages of the built stage file open with a particular kind of move, whatever
 * the random seed among those tried. Each table entry pairs a stage number with a predicate over
 * one legal swap. One game stays at its opening while, for each swap tried, another from the same
 * seed makes the move, and the predicate reads the trial result or the difference between the two
 * maps. A second test applies some of the predicates to the first stage, where they must fail.
 */
#include <gtest/gtest.h>

#include <functional>

#include "board/HeadlessPlay.h"
#include "board/format/StageFile.h"
#include "board/search/SwapTrial.h"
#include "engine/files/Files.h"
#include "support/EngineTest.h"

// The first board of a stage with a tutorial must let the player make the move that its demo has just acted out.
namespace orb {
namespace {

using enum AISwapResult::Goal;

const std::vector<StageRecord>& builtStages() {
    // Read once and kept for the whole run, which keeps the pointers from findStage valid. A file
    // that is absent or does not load gives an empty list, so callers must check before they rely
    // on a stage.
    static const std::vector<StageRecord> stages = [] {
        const std::optional<Bytes> file = readFile(builtAssetFolder() / stageFileName(GAMEMODE_STAGE));
        return file ? loadStageDataAll(*file).value_or(std::vector<StageRecord>()) : std::vector<StageRecord>();
    }();
    return stages;
}

const StageRecord* findStage(int number) {
    const auto& stages = builtStages();
    const auto stage = std::ranges::find(stages, number, &StageRecord::stageIndex);
    return stage == stages.end() ? nullptr : &*stage;
}

/// One legal swap of the opening board: what the search expects of it, and the board before and after it is made.
struct Move {
    // The block pointers belong to the map of the game in before, so a Move is good only while
    // that game lives and stays unchanged.
    SwapBlockData swap;
    AISwapResult trial;
    HeadlessPlay& before;
    HeadlessPlay& after;

    bool isVertical() const { return swap.first->pos.x == swap.second->pos.x; }
    /// How many fewer of a kind of tile or block are left after the turn.
    int taken(KindSet kind) const { return before.map().getKindCount(kind) - after.map().getKindCount(kind); }
    // Here count holds which special was made, not how many, so it is compared with the kind's own
    // value.
    bool makes(SpecialKind special) const { return trial.goals[SpecialMade].count == static_cast<int>(special); }
    // Either block may be the first of the swap, so both orders count.
    bool joins(SpecialKind one, SpecialKind other) const {
        const auto [a, b] = std::pair(swap.first->special, swap.second->special);
        return (a == one && b == other) || (a == other && b == one);
    }
};

struct Demo {
    int stage;
    std::string shows;
    std::function<bool(const Move&)> made;
};

// Differences are taken after the whole turn. A negative one means growth: grass going from 4
// cells to 6 gives 4 - 6 = -2, which is enough for stage 45.
const Demo kDemos[] = {
    {1, "a swap across a row that completes it",
     [](const Move& m) { return m.isVertical() && m.trial.removedCount >= 3; }},
    {2, "a row of four that leaves a stripe",
     [](const Move& m) { return m.makes(SpecialKind::RowStripe) || m.makes(SpecialKind::ColumnStripe); }},
    {3, "a row of three on wood", [](const Move& m) { return m.taken(BlockKind::Wood) >= 3; }},
    {4, "a T of five that leaves a bomb", [](const Move& m) { return m.makes(SpecialKind::Bomb); }},
    {5, "a row stripe swapped with a bomb",
     [](const Move& m) { return m.joins(SpecialKind::RowStripe, SpecialKind::Bomb); }},
    {6, "a row of five that leaves a colour bomb", [](const Move& m) { return m.makes(SpecialKind::ColorBomb); }},
    {12, "a row of three over three totems", [](const Move& m) { return m.taken(BlockKind::Totem) >= 3; }},
    {25, "a column of three under a mirror that drops it onto a door",
     [](const Move& m) { return !m.isVertical() && m.taken(BlockKind::Mirror) >= 1; }},
    {45, "a row of three that grows grass over its other two cells",
     [](const Move& m) { return m.taken(BlockKind::Grass) <= -2; }},
    {52, "a row of three over three swamp cells", [](const Move& m) { return m.taken(BlockKind::Swamp) >= 3; }},
    {65, "a column of three beside a crystal over a mini box",
     [](const Move& m) { return !m.isVertical() && m.taken(BlockKind::Mini) >= 1; }},
    {72, "a row of three on ice", [](const Move& m) { return m.taken(BlockKind::Ice) >= 3; }},
};

/// Whether some legal swap of the opening board, made and played out, does what the demo showed.
bool offersTheDemo(const StageRecord& stage, const Demo& demo, std::uint32_t seed) {
    HeadlessPlay before(stage, {.seed = seed});
    for (const SwapBlockData& swap : before.map().getLegalSwaps()) {
        // A swap changes the game, so each one gets a fresh game. The same seed gives the same
        // opening, and positions are passed because the blocks themselves belong to the other map.
        HeadlessPlay after(stage, {.seed = seed});
        after.swap(swap.first->pos, swap.second->pos);
        if (demo.made({swap, trySwap(before.map(), swap), before, after})) return true;
    }
    return false;
}

TEST(TeachingStages, OpenWithTheMoveOfTheirDemo) {
    ASSERT_FALSE(builtStages().empty());
    for (const Demo& demo : kDemos) {
        const StageRecord* stage = findStage(demo.stage);
        ASSERT_TRUE(stage) << "stage " << demo.stage;
        // Every one of these seeds must offer the move, since the seed may change the opening.
        for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
            EXPECT_TRUE(offersTheDemo(*stage, demo, seed))
                << "stage " << demo.stage << ", seed " << seed << ": " << demo.shows;
        }
    }
}

TEST(TeachingStages, ADemoMoveIsNotFoundWhereItIsMissing) {
    const StageRecord* first = findStage(1);
    ASSERT_TRUE(first);
    for (const Demo& demo : kDemos) {
        // Leaves out the demos of stages 1, 2, 4 and 6, whose moves need only ordinary jewels and
        // may exist here too. The others depend on particular tiles or special blocks.
        if (demo.stage == 3 || demo.stage == 5 || demo.stage >= 12) {
            EXPECT_FALSE(offersTheDemo(*first, demo, 1)) << demo.shows;
        }
    }
}

}  // namespace
}  // namespace orb
