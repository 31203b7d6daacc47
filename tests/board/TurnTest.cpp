/*
 * Plays short games on hand-drawn boards and checks how turns, missions, end bonuses, map changes
 * and shuffles finish. A test draws a StageRecord, sets its limits and targets and builds a Rig
 * from it; drags go in through play, time passes with wait, runUntil or runUntilIdle, and results
 * are read from the solver, the current map and what the rig collected. In a drawn board the last
 * row is y = 0, and columns count from 0 at the left.
 */
#include "Rig.h"
#include "board/HeadlessPlay.h"
#include "board/search/Matching.h"
#include "board/search/Mixing.h"

namespace orb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Overlay = Rig::Overlay;

Overlay endInfo(StageEndReason reason) {
    return {EFFECT_ENDINFO, static_cast<int>(reason)};
}

/// Three moves of 60 points each, none of which disturbs the others.
StageRecord threeMoves() {
    return drawStillStage({"b b . b", "g g . g", "r r . r"});
}

// Drags the piece in column 3 onto the gap in column 2, so "r r . r" becomes "r r r ." and the
// line clears.
Drag gapInRow(int y) {
    return {{3, y}, {2, y}};
}

TEST(Missions, EachIsWonByItsLastPiece) {
    const struct {
        MissionKind mission;
        Picture board;
        // A line of three pays 60, and the mission adds its own points. The Jewel case wants two
        // pieces of colour 2, so two of the three earn 100 each and the total is 260; the Wood
        // case pays 1000 once, for 1060.
        int score;
    } cases[] = {
        {MissionKind::Score, {"r r . r"}, 60},
        {MissionKind::Jewel, {"r r . r"}, 60 + 2 * 100},
        {MissionKind::Wood, {"r/W r . r"}, 60 + 1000},
        {MissionKind::Mini, {"m/X # # #", "r r . r"}, 60 + 20 + 1000},
        {MissionKind::Mirror, {"k # # #", "r/D r . r"}, 60 + 1000},
        {MissionKind::Grass, {"r/G r . r/G _/L"}, 60 + 2 * 20},
        {MissionKind::Swamp, {"_/S # # #", "r r . r"}, 60 + 1000},
        {MissionKind::Ice, {"r/I r . r"}, 60 + 1000},
        {MissionKind::Totem, {"_/T # # #", "r r . r"}, 60 + 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mission));
        StageRecord stage = drawStage(c.board);
        // The move that meets the mission also uses up the moves. The end overlay must then carry
        // None and not OutOfMoves, so the win takes precedence.
        stage.maxmove = 1;
        stage.missionindex_1 = c.mission;
        stage.t_mission_score = 60;
        stage.mission_removeblockcnt[2] = 2;
        Rig rig(stage);
        rig.runUntilIdle();
        ASSERT_FALSE(rig.solver.isEnded());
        EXPECT_GT(rig.map().getMapMissionClearRemain(c.mission), 0);
        rig.play(kCloseTheGap);
        rig.runUntilIdle();
        EXPECT_TRUE(rig.solver.isWon());
        EXPECT_EQ(rig.solver.getScore(), c.score);
        EXPECT_THAT(rig.overlays, ElementsAre(Overlay(EFFECT_MISSION, 0), endInfo(StageEndReason::None)));
    }
}

TEST(Missions, BothMustBeMetAndOnlyInStageMode) {
    StageRecord stage = threeMoves();
    stage.t_mission_score = 60;
    stage.missionindex_2 = MissionKind::Jewel;
    // The indices are colours: 2 is drawn r and 3 is drawn g. The first move reaches 60 points but
    // clears no g, so the stage is won by the second.
    stage.mission_removeblockcnt = {0, 0, 3, 3};
    for (const GameMode mode : {GAMEMODE_STAGE, GAMEMODE_MULTI, GAMEMODE_ARCADE}) {
        Rig rig(stage, mode);
        rig.play(gapInRow(0));
        rig.runUntilIdle();
        EXPECT_FALSE(rig.solver.isEnded());
        rig.play(gapInRow(1));
        rig.runUntilIdle();
        EXPECT_EQ(rig.solver.isWon(), mode == GAMEMODE_STAGE);
    }
}

TEST(Missions, AJewelThatBothTargetsWantEarnsOneBonus) {
    StageRecord stage = drawStillStage({"r- r . r"});
    stage.missionindex_1 = MissionKind::Jewel;
    stage.mission_removeblockcnt[2] = 1;
    // The one r- counts as colour 2 and as a stripe. Were both bonuses paid, the score would be
    // 1220 instead of 1120.
    stage.mission_removeblockcnt[kStripeJewelKind] = 1;
    Rig rig(stage);
    rig.play(kCloseTheGap);
    rig.runUntilIdle();
    EXPECT_TRUE(rig.solver.isWon()) << "the one stripe meets both";
    // The line, the jewel that its stripe clears, and the bonus of the second target in place of the first's.
    EXPECT_EQ(rig.solver.getScore(), 60 + 60 + 1000);
}

TEST(ClearBonus, FiresWhatIsLeftThenTurnsMovesIntoStripes) {
    StageRecord stage =
        drawStillStage({"# # # # # # # g-/C", "# # # # # # . #", "# # # # # b- # #", "r r . r # # # #"});
    stage.t_mission_score = 60;
    stage.maxmove = 3;
    Rig rig(stage);
    rig.play(kCloseTheGap);
    // Two of the three moves are left and each pays 3000. The loose b- is gone by the time that
    // total is reached, so leftover specials fire first.
    rig.runUntil([&] { return rig.solver.getScore() == 60 + 2 * 3000; });
    EXPECT_EQ(rig.map().getBlockData({5, 1}), nullptr);

    std::vector<SpecialKind> made;
    // After the line, (3, 0) holds the gap piece that the drag pushed aside and (6, 2) the one
    // drawn there. Either may change first, so both are sampled until one is a stripe.
    rig.runUntil([&] {
        made = {rig.map().getBlockData({3, 0})->special, rig.map().getBlockData({6, 2})->special};
        return isStripe(made[0]) || isStripe(made[1]);
    });
    EXPECT_THAT(made, Contains(SpecialKind::RowStripe)) << "the second move of the stage";
    rig.runUntilIdle();
    EXPECT_TRUE(rig.solver.isWon());
    EXPECT_EQ(rig.solver.getMovesLeft(), 0);
    EXPECT_EQ(rig.map().getBlocks().size(), 1u) << "the caged stripe";
}

TEST(ClearBonus, MovesBeyondTheLastJewelScoreNothing) {
    StageRecord stage = drawStillStage({"r r . r"});
    stage.t_mission_score = 60;
    Rig rig(stage);
    rig.play(kCloseTheGap);
    rig.runUntilIdle();
    EXPECT_TRUE(rig.solver.isWon());
    // The line leaves a single jewel, so a single move is paid.
    EXPECT_EQ(rig.solver.getScore(), 60 + 3000);
}

TEST(Turn, OutOfMovesWaitsForAContinueOrARefusal) {
    StageRecord stage = threeMoves();
    stage.maxmove = 1;
    Rig rig(stage);
    rig.play(gapInRow(0));
    rig.wait(30);
    EXPECT_EQ(rig.overlays.back(), endInfo(StageEndReason::OutOfMoves));
    EXPECT_FALSE(rig.solver.isEnded() || rig.solver.canUserInput());

    rig.solver.continueAndAddMoveCnt(5);
    EXPECT_TRUE(rig.solver.canUserInput());
    // One move used less five granted reads as 0, not -4.
    EXPECT_EQ(rig.solver.getMovesUsed(), 0);

    rig.play(gapInRow(1));
    rig.wait(1);
    rig.solver.declineContinue();
    rig.wait(0.1f);
    EXPECT_TRUE(rig.solver.isEnded());
    EXPECT_FALSE(rig.solver.isWon());
}

TEST(Turn, NoMoveLeftEndsAStageAfterItsNoticeAndAMatchAtOnce) {
    Rig stage(drawStillStage({"r r . r"}));
    stage.play(kCloseTheGap);
    // A stage spends 3 * 60 steps on its notice and about two more around it; the match below
    // shows none and is idle after one step.
    EXPECT_NEAR(stage.runUntilIdle(), 3 * 60 + 2, 1);
    EXPECT_EQ(stage.overlays.back(), endInfo(StageEndReason::NoMoveLeft));

    Rig match(drawStillStage({"r r . r"}), GAMEMODE_MULTI);
    match.play(kCloseTheGap);
    EXPECT_EQ(match.runUntilIdle(), 1);
    EXPECT_TRUE(match.clockExpired);
    EXPECT_THAT(match.scoresSent, ElementsAre(0, 60));
}

TEST(Turn, ArcadeMovesCostAHundredAndPointsEarnThemBack) {
    Rig rig(drawStillStage({"g g . g . .", "r- r . r . ."}), GAMEMODE_ARCADE);
    rig.play(kCloseTheGap);
    rig.runUntilIdle();
    // The r line pays 60, and its stripe clears the three gap pieces left in the row at 60 each:
    // 60 + 180 = 240.
    EXPECT_EQ(rig.solver.getScore(), 240);
    EXPECT_EQ(rig.solver.getMovesUsed(), 100 - 20);

    // 1950 + 100 would pass the arcade limit, so the count stops at 2000 and the moves are out.
    // Continuing with 5 moves gives back 5 * 100.
    rig.solver.counters().movesUsed = 1950;
    rig.play(gapInRow(1));
    rig.wait(1);
    EXPECT_EQ(rig.solver.getMovesUsed(), 2000);
    EXPECT_EQ(rig.solver.getEndReason(), StageEndReason::OutOfMoves);
    rig.solver.continueAndAddMoveCnt(5);
    EXPECT_EQ(rig.solver.getMovesUsed(), 1500);
}

TEST(Turn, TheScoreIsCappedAtTheEndOfATurn) {
    Rig rig(threeMoves(), GAMEMODE_MULTI);
    // A line adds 60, which would end 50 above INT32_MAX; the score kept and the score sent must
    // both stop there.
    rig.solver.counters().score = INT32_MAX - 10;
    rig.play(gapInRow(0));
    rig.runUntilIdle();
    EXPECT_EQ(rig.solver.getScore(), INT32_MAX);
    EXPECT_EQ(rig.scoresSent.back(), INT32_MAX);
}

TEST(Turn, AThirdCascadeEarnsABannerExceptInAMatch) {
    StageRecord stage = drawStage({"b/< b/< g/< r/< r/< g/< r/< g/< b/<", "# # # # # # # # #", "b b . b # # # # _/W"});
    stage.missionindex_1 = MissionKind::Wood;
    for (const GameMode mode : {GAMEMODE_STAGE, GAMEMODE_MULTI}) {
        Rig rig(stage, mode);
        // The swap turns the top row into b b g r r r g g b. Once the r line is gone the row
        // closes up to g g g, and then to b b b, so one move scores 60, 120 and 180.
        rig.play({{6, 2}, {5, 2}});
        rig.runUntilIdle();
        EXPECT_EQ(rig.solver.getScore(), 60 + 120 + 180);
        EXPECT_EQ(rig.overlays.back() == Overlay(EFFECT_COMBO, 0), mode == GAMEMODE_STAGE);
    }
}

TEST(Turn, ATutorialWaitsUntilItIsClosedAndAPauseHoldsTheBoard) {
    StageRecord stage = threeMoves();
    stage.stageIndex = 12;
    Rig rig(stage);
    rig.solver.pauseGame();
    // The ten paused seconds must not count: the tutorial still takes about 180 steps to appear
    // after the resume.
    rig.wait(10);
    rig.solver.resumeGame();
    EXPECT_NEAR(rig.runUntil(TurnState::Tutorial), 3 * 60, 1);
    rig.wait(30);
    EXPECT_THAT(rig.overlays, ElementsAre(Overlay(EFFECT_MISSION, 0), Overlay(EFFECT_TUTORIAL, 12)));
    // While the tutorial is open, a request to use an item has no effect.
    rig.solver.setUseItemState(ItemState::Touch);
    EXPECT_FALSE(rig.solver.isItemMode());
    rig.solver.setTutorEnd();
    EXPECT_LT(rig.runUntilIdle(), 6);
}

// Each map has one W piece, so the first line finishes the first map and the second line wins the
// stage. The T2 piece lies outside the line and shows whether a finished map is emptied of it.
StageRecord twoMaps() {
    StageRecord stage = drawStage({"r/W r . r _/T2"});
    stage.missionindex_1 = MissionKind::Wood;
    stage.maps[0].nextMapDir = FlowDir::Right;
    stage.maps.push_back(drawMap({"g/W g . g"}, 1));
    return stage;
}

TEST(Maps, AFinishedMapIsClearedAndTheViewScrollsOn) {
    for (const bool intro : {false, true}) {
        StageRecord stage = twoMaps();
        stage.enablescroll = intro;
        Rig rig(stage);
        const MapData& first = rig.map();
        EXPECT_EQ(first.getOrigin(), Vec2(intro ? -720 : 0, 0));
        // With the intro, the first map starts 720 to the left and takes about 121 steps to
        // arrive; without it, play can begin at once.
        EXPECT_NEAR(rig.runUntil(TurnState::MissionInfo), intro ? 2 * 60 + 1 : 0, 1);
        EXPECT_EQ(first.getOrigin(), Vec2(0, 0));

        rig.play(kCloseTheGap);
        rig.runUntil([&] { return !first.isCurrent(); });
        EXPECT_THAT(pictureOf(first), ElementsAre("_ _ _ . _"));
        rig.wait(1);
        // One second into a scroll of 720 that takes about two, the second map is halfway.
        EXPECT_NEAR(rig.map().getOrigin().x, 360, 10);
        EXPECT_FALSE(rig.solver.canUserInput());

        rig.play(kCloseTheGap);
        EXPECT_EQ(rig.map().getOrigin(), Vec2(0, 0));
        rig.runUntilIdle();
        EXPECT_TRUE(rig.solver.isWon());
    }
}

TEST(Maps, GivingUpDuringTheScrollStillEndsThePlay) {
    Rig rig(twoMaps());
    rig.play(kCloseTheGap);
    rig.runUntil([&] { return rig.solver.getCurrentMapIndex() == 1; });
    rig.solver.giveUp();
    rig.runUntilIdle();
    EXPECT_TRUE(rig.solver.isEnded());
    EXPECT_EQ(rig.overlays.back(), endInfo(StageEndReason::EndButton));
}

TEST(Maps, AMapThatIsDoneWithTheLastMoveHandsTheEndOnToTheNext) {
    StageRecord stage = twoMaps();
    stage.missionindex_2 = MissionKind::Score;
    stage.maxmove = 1;
    Rig rig(stage);
    rig.play(kCloseTheGap);
    rig.runUntil(
        [&] { return rig.solver.getCurrentMapIndex() == 1 && rig.map().getTurnState() == TurnState::EndInfo; });
    rig.wait(1);
    // The only move finishes the first map, yet OutOfMoves is shown once, on the second, and the
    // stage stays open for a continue.
    EXPECT_THAT(rig.overlays, ElementsAre(Overlay(EFFECT_MISSION, 0), endInfo(StageEndReason::OutOfMoves)));
    EXPECT_FALSE(rig.solver.isEnded());
}

TEST(Maps, MiniBoxesBeyondTheGoalAreDealtAsJewels) {
    const struct {
        std::array<std::string, 2> rows;
        int goal;
        // The goal is split evenly between the maps, but a map with boxes keeps at least one. A
        // goal of 4 leaves 2 in each, so the third box of the first map is dealt as a jewel; a
        // goal of 0 still leaves 1.
        std::array<int, 2> shown;
    } cases[] = {
        {{"m/X m/X m/X", "m/X m/X"}, 2, {1, 1}},
        {{"m/X m/X m/X", "m/X m/X"}, 4, {2, 2}},
        {{"m/X", "m/X"}, 0, {1, 1}},
        {{"m/X m/X m/X", "_"}, 0, {1, 0}},
    };
    for (const auto& c : cases) {
        StageRecord stage = drawStage({c.rows[0]});
        stage.maps.push_back(drawMap({c.rows[1]}, 1));
        stage.stage_mission_mini = c.goal;
        Rig rig(stage);
        for (int i = 0; i < 2; ++i) {
            const MapData& map = *rig.solver.getStage().getMapData(i);
            EXPECT_EQ(map.getKindCount(BlockKind::Mini), c.shown[i]);
            // Surplus boxes become other blocks, not holes, so the total still matches the boxes
            // drawn.
            EXPECT_EQ(std::ssize(map.getBlocks()), stage.maps[i].countCells(BlockKind::Mini));
        }
    }
}

TEST(Shuffle, ABoardWithoutAMoveFadesOutMixesAndFadesIn) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Rig rig(drawStillStage({"g . b . g/C . . b g", "# # # # # # # # #", "r r . r # # # # #"}), GAMEMODE_STAGE,
                seed);
        rig.play(kCloseTheGap);
        EXPECT_NEAR(rig.runUntilIdle(), 2 * 90 + 5, 2);
        ASSERT_TRUE(rig.solver.canUserInput());
        EXPECT_THAT(rig.sounds, Contains("SND_GAME_SHUFFLE"));
        EXPECT_FALSE(rig.map().getLegalSwaps().empty());
        EXPECT_FALSE(hasChain(rig.map().grid()));
        // The caged g is colour 3 and keeps its place whatever the seed.
        EXPECT_EQ(rig.map().getBlockData({4, 2})->color, 3);
    }
}

TEST(Shuffle, IsOnlyTriedWhenItCanGiveAMove) {
    // A mix needs three of one colour and cells to set them up, as in "r r b r". "r g r b r" has
    // both, "r g r b g" has two of a colour at most, and in "r g r # r" the # cuts the row to
    // three cells. With a caged r at both ends of four cells, no r can be swapped in.
    const std::pair<Picture, bool> cases[] = {
        {{"r g r b r"}, true},           {{"r g r b g"}, false},        {{"r g r # r"}, false},
        {{"r g k r b r"}, false},        {{"r g", "# b", "r r"}, true}, {{"r/C g b r/C # r r # r"}, false},
        {{"r/C g b g # r r # r"}, true}, {{"r- g r| b # r"}, true},     {{"r- g b| b # r r"}, false},
    };
    for (const auto& [picture, possible] : cases) {
        // The top row is there so that the board is dealt as drawn, and is gone after its one move.
        Picture board = picture;
        board.insert(board.begin(), {"@ .", "#"});
        Rig rig(drawStillStage(board));
        const int top = static_cast<int>(board.size()) - 1;
        rig.play({{0, top}, {1, top}});
        EXPECT_EQ(checkRemainBlocks(rig.map().grid()), possible) << picture[0];
    }
}

TEST(Shuffle, BuildsItsMoveAroundACagedJewel) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        // Nothing is played or waited for, so the mix happens while the rig is built. The r- and
        // the caged r stay put and a loose r lands beside the cage; moving r- one to the right
        // then gives r r r.
        Rig rig(drawStillStage({". # . # . # . # .", "#", "r- g r/C b # r # r"}), GAMEMODE_STAGE, seed);
        EXPECT_THAT(rig.picture().back(), testing::MatchesRegex("r- [.gb] r/C r .*"));
    }
}

TEST(Shuffle, CanBuildAMoveThatMakesASpecial) {
    Rig rig(makePlainStage());
    BoardGrid grid = rig.map().grid();
    ASSERT_TRUE(specialLineMix(grid, rig.random));
    EXPECT_FALSE(hasChain(grid));
    std::vector<SwapBlockData> swaps;
    std::vector<HintChain> hints;
    findLegalSwaps(grid, swaps, hints);
    EXPECT_TRUE(std::ranges::any_of(swaps, [&](const SwapBlockData& swap) {
        std::vector<ChainBlockData> chains;
        // The swap is undone after the search, so each candidate is tried on the same board.
        grid.swapBlocks(*swap.first, *swap.second);
        findChains(grid, swap, chains);
        grid.swapBlocks(*swap.first, *swap.second);
        return std::ranges::any_of(chains, [](const auto& chain) { return chain.blocks.size() > 3; });
    }));
}

TEST(SetUp, EndsOnHopelessStages) {
    StageRecord noWeight = makePlainStage();
    noWeight.blockAddRate = {};
    StageRecord noColor = makePlainStage();
    noColor.blockAddKind.fill(kUnusedSlotColor);
    StageRecord oneColor = drawStage({"? ? ?", "? ? ?"});
    oneColor.blockAddRate = {16};
    // These have no weights, no colours, one colour that must form lines, a caged line, or no
    // jewels at all. Reaching idle is itself the check, since a deal that retried without limit
    // would hang here.
    for (const StageRecord& stage : {noWeight, noColor, oneColor, drawStage({"r/C r/C r/C"}),
                                     drawStage({"r/C r/C r/C g b"}), drawStage({"_"}), drawStage({"#"})}) {
        Rig rig(stage);
        EXPECT_EQ(std::ssize(rig.map().getBlocks()), stage.countCells(BlockKind::Jewel));
        rig.runUntilIdle();
    }
}

TEST(Turn, ACascadeOfOneColorEnds) {
    StageRecord stage = drawStage({"_/+ _/+ _/+"});
    // With weight on one slot alone, all that drops in has the same colour and three cells in a
    // row match again at each refill, so something must stop the cascade.
    stage.blockAddRate = {16};
    const PlayOutcome outcome = simulate(stage);
    EXPECT_FALSE(outcome.stalled);
    EXPECT_GT(outcome.score, 0);
}

TEST(Colors, FollowTheSlotsAndWeights) {
    StageHeader stage;
    // Colours 1, 2 and 3 are taken, so the random slot can become 0, 4 or 5. The 99s belong to
    // unused slots and must not count.
    stage.blockAddKind = {kRandomSlotColor, 1, 2, 3, kUnusedSlotColor, kUnusedSlotColor};
    stage.blockAddRate = {10, 10, 20, 40, 99, 99};
    int rebalanced = 0;
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
        RandomGenerator random(seed * 104729);
        ColorGenerator colors;
        colors.setUp(stage, random);
        EXPECT_THAT(colors.getSlotColor(0), testing::AnyOf(0, 4, 5));
        // How far each slot moved from the stage's weights. In about 3 of 100 seeds one slot gives
        // up three points and the others gain one each, so the total stays 80.
        const std::array gains{colors.getWeight(colors.getSlotColor(0)) - 10, colors.getWeight(1) - 10,
                               colors.getWeight(2) - 20, colors.getWeight(3) - 40};
        if (gains != std::array{0, 0, 0, 0}) {
            ++rebalanced;
            EXPECT_THAT(gains, testing::UnorderedElementsAre(1, 1, 1, -3));
        } else if (seed <= 3) {
            // 8000 draws over a total weight of 80 make 100 draws a point, so a weight of 40
            // should give about 4000.
            std::array<int, kJewelColorCount> drawn{};
            for (int i = 0; i < 8000; ++i) ++drawn[colors.take(random)];
            for (int color = 0; color < kJewelColorCount; ++color)
                EXPECT_NEAR(drawn[color], 100 * colors.getWeight(color), 200);
        }
    }
    EXPECT_NEAR(rebalanced, 30, 18);
}

}  // namespace
}  // namespace orb
