/*
 * Checks the move search, the flow walks and whole automatic games on boards drawn as small
 * pictures or made from seeds. Search and flow tests ask one question of a small board and compare
 * the answer with a worked one. The automatic games run through HeadlessPlay, which calls back at
 * rest so that the map's own totals can be recounted from its tiles and blocks. Equal seeds must
 * give equal games, so a changed order of random draws shows up as a changed result.
 */
#include <map>

#include "Rig.h"
#include "board/HeadlessPlay.h"
#include "board/search/Flow.h"
#include "board/search/Matching.h"
#include "board/search/MoveSearch.h"

namespace orb {
namespace {

using enum AISwapResult::Goal;

TEST(MoveSearch, ServesTheMission) {
    // Rows are drawn from the top while y counts from the bottom, so {2, 0} is the third cell of
    // the last row. The expected cell is where the first block of the chosen swap stands.
    const struct {
        std::string name;
        MissionKind mission;
        Picture board;
        GridPos first;
    } cases[] = {
        {"the lower of two equal moves", MissionKind::Score, {"g g . g", "r r . r"}, {2, 0}},
        {"a special over a plain line", MissionKind::Score, {"# # g #", "g g . g", "r r . r"}, {2, 1}},
        {"a colour bomb over everything", MissionKind::Wood, {"# # g # #", "g g . g g", "r/W r . r #"}, {2, 1}},
        {"the wanted colour", MissionKind::Jewel, {"g g . g", "r r . r"}, {2, 1}},
        {"wood", MissionKind::Wood, {"g/W g . g", "r/C r . r"}, {2, 1}},
        {"ice", MissionKind::Ice, {"g/I g . g", "r/C r . r"}, {2, 1}},
        {"grass", MissionKind::Grass, {"g/G g . g", "r/C r . r"}, {2, 1}},
        {"a totem", MissionKind::Totem, {"_/T # # #", "g g . g", "r/C r . r"}, {2, 1}},
        {"swamp", MissionKind::Swamp, {"_/S # # #", "g g . g", "r/C r . r"}, {2, 1}},
        {"a covered mini box", MissionKind::Mini, {"m/X # # #", "g g . g", "r/C r . r"}, {2, 1}},
        {"the cells under a mirror", MissionKind::Mirror, {"# # # # k # # #", "r/C r . r g/D g . g"}, {6, 0}},
        {"a combination from its better side", MissionKind::Score, {". #", ". #", "r- g|"}, {1, 0}},
        {"a mirror that the flow carries on to a door",
         MissionKind::Mirror,
         {"# # # # g # #", "# # # # g . .", "# # g g k g .", "# # # # . . #", "# # # # . . #", "r r . r . ./D #"},
         {4, 3}},
        {"not one that the flow carries round in circles",
         MissionKind::Mirror,
         {"# # # # g # #", "# # # # g ./v ./<", "# # g g k g/> ./^", "# # # # . . #", "# # # # . . #", "r r . r . . #"},
         {2, 0}},
    };
    // The last two boards differ in where the flow leads. In the final one the arrows at {5, 3},
    // {6, 3}, {6, 4} and {5, 4} form a ring, so the mirror reaches no door and the plain row at
    // {2, 0} wins.
    for (const auto& c : cases) {
        StageRecord stage = drawStage(c.board);
        stage.missionindex_1 = c.mission;
        // Matters for the wanted colour: the same board gives {2, 0} under Score and {2, 1} under
        // Jewel, where the count at index 3 favours the g row.
        stage.mission_removeblockcnt[3] = 9;
        Rig rig(stage);
        rig.runUntilIdle();
        // The search must leave neither a changed board nor a used random number behind, or a mere
        // query would alter the game that follows.
        const Picture before = rig.picture();
        const RandomGenerator random = rig.random;
        EXPECT_TRUE(ai_RemoveTotal(rig.map()).value().first->pos == c.first) << c.name;
        EXPECT_EQ(rig.picture(), before);
        EXPECT_EQ(rig.random, random);
    }
}

TEST(MoveSearch, TalliesAndScoresATrial) {
    StageRecord stage = drawStage({"./W # # # #", "m/X # # # #", "r/C r- . r g/I"});
    stage.missionindex_1 = MissionKind::Mini;
    Rig rig(stage);
    const AISwapResult result = trySwap(rig.map(), rig.map().getLegalSwaps().at(0));
    EXPECT_EQ(result.removedCount, 5);
    EXPECT_EQ(result.fallGain, 2);
    EXPECT_EQ(result.goals[CageHits].count, 1);
    EXPECT_EQ(result.goals[CrystalHits].count, 6);
    EXPECT_EQ(result.goals[SpecialsRemoved].count, 1);
    EXPECT_EQ(result.goals[IceHits].count, 2) << "after the stripe";
    // Each goal reached adds its count to a fixed weight, as in 1 + 36 for the cage and 6 + 36 for
    // the crystals. The sum is 5 + 2 + 18 + 37 + 42 + 28 + 38 = 170, and the mission score trades
    // one weight of 36 for 88, which gives 222.
    const int score = 5 + 2 + 18 + (1 + 36) + (6 + 36) + (1 + 27) + (2 + 36);
    EXPECT_EQ(ai_AiResultScore(result), score);
    EXPECT_EQ(ai_AiResultScoreMission(result, stage), score - 36 + 88);
}

TEST(Flow, WalksFindGeneratorsAndEndOnCircles) {
    const Picture board{"_/+ # _/> _", "_/^ _ _/^ _/<", "# _ # #"};
    Rig rig(drawStage(board));
    // The cell at {0, 1} is joined to the generator above it. The cells {2, 1}, {2, 2}, {3, 2} and
    // {3, 1} form a ring with no generator, so a walk from {2, 1} must notice the circle and
    // answer no instead of running on.
    EXPECT_TRUE(isDirGenTile(rig.map().grid(), {0, 1}));
    EXPECT_FALSE(isDirGenTile(rig.map().grid(), {2, 1}));
    EXPECT_FALSE(isFillLinePossible(rig.map(), {2, 1}, true));
    // Above {1, 0} lie only {1, 1} and then a # cell, with no generator. The last argument alone
    // decides the answer here.
    EXPECT_FALSE(isFillLinePossible(rig.map(), {1, 0}, true));
    EXPECT_TRUE(isFillLinePossible(rig.map(), {1, 0}, false));
}

void expectMapInOrder(const MapData& map) {
    std::map<KindSet, int> counts;
    for (const TileData& tile : map.getTiles()) {
        // Each pass tests a single bit. Adding even a zero creates the entry, so a kind whose
        // tiles are all gone is still compared, with 0.
        for (KindSet kind = 1; kind <= kMissionTiles; kind <<= 1) counts[kind] += tile.has(kind & kMissionTiles);
    }
    for (const auto& block : map.getBlocks()) {
        ++counts[block->kind];
        ASSERT_EQ(map.getBlockData(block->pos), block.get());
        EXPECT_NE(map.getTileData(block->pos), nullptr);
        EXPECT_TRUE(block->position == block->pos.corner() && !block->moving);
        EXPECT_FALSE(isSecondBlast(block->special) && map.grid().isOpen(block->pos));
    }
    // The loop above found each block in its own cell, so equal totals also rule out a cell that
    // points to a block no longer in the list.
    EXPECT_EQ(std::ranges::count_if(kRowsUpward, [&](GridPos pos) { return map.getBlockData(pos); }),
              std::ssize(map.getBlocks()));
    for (const auto& [kind, count] : counts) {
        if (kind != BlockKind::Jewel) {
            EXPECT_EQ(map.getKindCount(kind), count) << "kind " << kind;
        }
    }
}

TEST(AutoPlay, KeepsEveryWildStageInOrder) {
    std::map<StageEndReason, int> endings;
    int shuffles = 0;
    for (std::uint32_t seed = 1; seed <= 1000 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        const StageRecord stage = makeWildStage(seed);
        ASSERT_TRUE(stage.isSound());
        std::int64_t score = 0;
        // Runs whenever the game waits for a move. By then no chain may be left over, some swap
        // must be legal, the score may not have fallen, and the mirrors on all maps plus those
        // already counted must equal the number the stage began with.
        const auto checkTurn = [&](StageSolver& solver) {
            for (const auto& map : solver.getStage().getMaps()) expectMapInOrder(*map);
            EXPECT_FALSE(hasChain(solver.getCurrentMap()->grid()));
            EXPECT_FALSE(solver.getCurrentMap()->getLegalSwaps().empty());
            EXPECT_GE(solver.getScore(), score);
            score = solver.getScore();
            EXPECT_EQ(solver.getStage().getAllMapBlockCnt(BlockKind::Mirror) + solver.counters().mirrors,
                      stage.countCells(BlockKind::Mirror));
        };
        // Remainders 0, 1 and 2 play mode 0, 3 plays mode 1 and 4 plays mode 2, so three seeds in
        // five are stage games.
        const auto mode = static_cast<GameMode>(seed % 5 < 3 ? 0 : seed % 5 - 2);
        HeadlessPlay play(stage, {.mode = mode, .seed = seed, .turnLimit = 25, .onIdle = checkTurn});
        for (const ItemState item : {ItemState::Touch, ItemState::Rainbow, ItemState::Color}) {
            play.playAiMove();
            // Even seeds also use each item, on a cell that follows from seed and item and is not
            // picked to suit the item.
            if (seed % 2 == 0) play.useItem(item, kRowsUpward[(seed + 7 * static_cast<int>(item)) % kBoardCells]);
        }
        const PlayOutcome outcome = play.playToEnd();
        EXPECT_FALSE(outcome.stalled);
        // Only stage games have to reach an end. In the other modes play may stop with the game
        // unfinished.
        EXPECT_TRUE(play.isOver() || mode != GAMEMODE_STAGE);
        if (play.isOver()) ++endings[outcome.endReason];
        shuffles += outcome.shuffles;
    }
    // Guards the test itself: if wild stages stopped reaching some ending, or stopped needing
    // shuffles, the checks above would pass without covering those paths.
    for (const StageEndReason reason : {StageEndReason::None, StageEndReason::OutOfMoves, StageEndReason::NoMoveLeft}) {
        EXPECT_GT(endings[reason], 5) << "the stages no longer reach ending " << static_cast<int>(reason);
    }
    EXPECT_GT(shuffles, 20);
}

/// The sums are recorded, not derived. If they change, so has a scan order, a delay or a draw, and every seed's game.
TEST(AutoPlay, ASeedAlwaysGivesTheSameGame) {
    std::int64_t score = 0;
    int steps = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const PlayOutcome outcome = simulate(makeWildStage(seed), {.seed = seed});
        score += outcome.score;
        // A changed delay can leave every score alone and still alter the step count.
        steps += outcome.steps;
    }
    EXPECT_EQ(score, 9667570);
    EXPECT_EQ(steps, 164052);
}

TEST(AutoPlay, ReportsTheBonusApart) {
    StageRecord stage = makePlainStage();
    stage.t_mission_score = 1000;
    const PlayOutcome outcome = simulate(stage, {.seed = 3, .moveLimit = 30});
    EXPECT_TRUE(outcome.won);
    EXPECT_GE(outcome.scoreBeforeBonus, 1000);
    // Each unused move must bring more than 3000 on average: a win after 20 of the 30 moves leaves
    // 10, so the bonus has to exceed 30000.
    EXPECT_GT(outcome.score - outcome.scoreBeforeBonus, 3000 * (30 - outcome.movesUsed));
    // Compares whole outcomes, so seed 3 must repeat itself in full and seed 4 must differ
    // somewhere.
    EXPECT_EQ(simulate(stage, {.seed = 3, .moveLimit = 30}), outcome);
    EXPECT_NE(simulate(stage, {.seed = 4, .moveLimit = 30}), outcome);
}

}  // namespace
}  // namespace orb
