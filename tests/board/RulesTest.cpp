/*
 * Plays a move or an item on a small drawn board and compares the board, score, moves and side
 * effects with what the rules demand. The tables of cases go through check(), which gives every
 * case a fresh Rig, lets it play one drag to the end of the turn and reads the result. Still
 * stages leave the holes open, so that a picture shows just what was cleared; ordinary ones let
 * the blocks flow. Tests about timing, generators or items drive the Rig step by step instead.
 */
#include "Rig.h"

namespace orb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Case {
    std::string name;
    Picture before;
    // Columns count from the left and rows from the bottom, so {2, 1} is the third cell of the
    // second row from below.
    Drag drag;
    Picture after;
    // The exact total after the turn, written as a sum with one term for each thing that scored.
    int score;
};

// The first argument is drawStage or drawStillStage and decides whether blocks fall into the
// holes.
void check(StageRecord (*draw)(const Picture&), const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(draw(c.before));
        rig.play(c.drag);
        EXPECT_EQ(rig.picture(), c.after);
        EXPECT_EQ(rig.solver.getScore(), c.score);
        // An illegal swap goes back and costs no move, so this also proves that the drag was
        // accepted.
        EXPECT_EQ(rig.solver.getMovesUsed(), 1);
    }
}

// clang-format off
TEST(Rules, ShapesMakeTheirSpecialsWhereTheJewelArrives) {
    // The sums come to 20 points a jewel in a three, 30 in a four and 40 from five on: the branch
    // clears seven for 280. A row of four leaves a column stripe and a column of four a row
    // stripe, in the cell where the dragged jewel arrives. In the last case a bomb arrives there
    // and needs the cell for its second blast, so the stripe appears at the left end.
    check(drawStillStage, {
        {"three", {"r r . r"}, kCloseTheGap, {"_ _ _ ."}, 60},
        {"both jewels match", {"g g r",
                               "r r g"}, {{2, 1}, {2, 0}}, {"_ _ _", "_ _ _"}, 120},
        {"row of four", {". . r .",
                         "r r . r"}, {{2, 1}, {2, 0}}, {". . . .", "_ _ r| _"}, 120},
        {"column of four", {"r .",
                            ". r",
                            "r .",
                            "r ."}, {{1, 2}, {0, 2}}, {"_ .", "r- .", "_ .", "_ ."}, 120},
        {"five", {". . r . .",
                  "r r . r r"}, {{2, 1}, {2, 0}}, {". . . . .", "_ _ @ _ _"}, 200},
        {"corner", {". r . .",
                    ". r . .",
                    "r . r r"}, {{0, 0}, {1, 0}}, {". _ . .", ". _ . .", ". r* _ _"}, 200},
        {"five with a branch", {". . r . .",
                                ". . r . .",
                                "r r . r r",
                                ". . r . ."}, {{2, 0}, {2, 1}},
                               {". . _ . .", ". . _ . .", "_ _ @ _ _", ". . . . ."}, 280},
        {"a bomb leaves its cell to its second blast", {". . r* .",
                                                        "r r . r"}, {{2, 1}, {2, 0}},
                                                       {". _ _ _", "r| _ _ _"}, 120 + 540 + 540},
    });
}

// Jewels of the match are paid as a match and those cleared by the blast at 60 each. In the first
// case, the stripe's row still holds the dot that was swapped out and the g, hence 2 * 60.
TEST(Rules, SpecialsFire) {
    // A bomb scores a flat 540 for each of its two blasts, even where the edge of the board cuts
    // off part of its square. The last case pays 60 for the dot and 20 each for the cage and the
    // crystal; the jewels under them and the mirror stay.
    check(drawStillStage, {
        {"row stripe", {". . . . .",
                        "r- r . r g"}, kCloseTheGap, {". . . . .", "_ _ _ _ _"}, 60 + 2 * 60},
        {"column stripe", {". . . .",
                           "r| r . r"}, kCloseTheGap, {"_ . . .", "_ _ _ ."}, 60 + 60},
        {"a bomb, twice", {". . . .",
                           ". . . .",
                           "r r* . r"}, kCloseTheGap, {". . . .", "_ _ _ .", "_ _ _ ."}, 60 + 540 + 540},
        {"a blast sets off a stripe", {". . . . .",
                                       "r- r . r g|"}, kCloseTheGap, {". . . . _", "_ _ _ _ _"}, 60 + 3 * 60},
        {"a blast sets off a colour bomb, whose first jewel scores nothing",
         {"b . b g b",
          "r- r . r @"}, kCloseTheGap, {"_ . _ g _", "_ _ _ _ _"}, 60 + 2 * 60 + 2 * 60},
        {"a blast spares mirrors and what it uncovers", {"r- r . r k g/C b/X"}, kCloseTheGap,
                                                        {"_ _ _ _ k g b"}, 60 + 60 + 20 + 20},
    });
}

// The effect is centred on the cell where the drag ends. That is why the first two cases clear
// different columns of the same board when the drag is reversed.
TEST(Rules, SpecialsCombine) {
    // Bomb and stripe clear three rows and three columns, which on this board of 25 cells leaves
    // the four corners: 21 * 60. A caged jewel that a colour bomb reaches loses its cage for 20
    // points and stays. With a colour bomb, the plain bomb that was dragged onto does not blast
    // where it stands; the blasts are around the other red jewel.
    check(drawStillStage, {
        {"stripe and stripe", {". . .",
                               "r- g| .",
                               ". . ."}, {{0, 1}, {1, 1}}, {". _ .", "_ _ _", ". _ ."}, 5 * 60},
        {"the same the other way", {". . .",
                                    "r- g| .",
                                    ". . ."}, {{1, 1}, {0, 1}}, {"_ . .", "_ _ _", "_ . ."}, 5 * 60},
        {"bomb and stripe", {". . . . .",
                             ". . . . .",
                             ". r* g- . .",
                             ". . . . .",
                             ". . . . ."}, {{1, 2}, {2, 2}},
                            {". _ _ _ .", "_ _ _ _ _", "_ _ _ _ _", "_ _ _ _ _", ". _ _ _ ."}, 21 * 60},
        {"bomb and bomb", {". . . r* g* . . ."}, {{3, 0}, {4, 0}}, {". _ _ _ _ _ _ ."}, 3 * 1440},
        {"colour bomb and jewel", {"r g r/C .",
                                   "@ r . r"}, {{0, 0}, {1, 0}}, {"_ g r .", "_ _ . _"}, 3 * 60 + 20},
        {"colour bomb and stripe", {"r . .",
                                    ". . r",
                                    ". . .",
                                    "@ r- ."}, {{0, 0}, {1, 0}}, {"_ . .", "_ _ _", "_ . .", "_ _ ."}, 6 * 60},
        {"colour bomb and bomb", {". . . r",
                                  ". . . .",
                                  "@ r* . ."}, {{0, 0}, {1, 0}},
                                 {". . _ _", ". . _ _", "_ _ . ."}, 2 * 60 + 540 + 540},
        {"two colour bombs", {"r- . g/C",
                              "@ @ ."}, {{0, 0}, {1, 0}}, {"_ _ g", "_ _ _"}, 5 * 60 + 20},
    });
}

// A hit on an obstacle scores 20. The number after a tile counts the hits it takes before the last
// one: a totem "/T1" becomes "/T", and "/T" is gone after one hit.
TEST(Rules, ObstaclesTakeHitsAndSpread) {
    // The freed mini box scores 1000 and hits the crystal beside it again, so that one goes from 2
    // to 0 while the first crystal breaks: three hits in all. Ice and swamp spread only in a turn
    // in which none of their kind was hit. Grass covers cells without a tile, so the cell that
    // just lost its wood stays bare.
    check(drawStillStage, {
        {"a cage keeps its jewel", {"r/C r . r"}, kCloseTheGap, {"r _ _ ."}, 40 + 20},
        {"totems are hit from beside", {"_/T1 _/T . .",
                                        "r r . r"}, kCloseTheGap, {"_/T _ . .", "_ _ _ ."}, 60 + 2 * 20},
        {"two jewels that go together are one hit", {"g g r _/X2",
                                                     "r r g r"}, {{2, 1}, {2, 0}},
                                                    {"_ _ _ _/X1", "_ _ r| _"}, 60 + 120 + 20},
        {"a freed mini box hits too", {"m/X m/X2 . .",
                                          "r r . r"}, kCloseTheGap, {"_ m/X . .", "_ _ _ ."}, 60 + 3 * 20 + 1000},
        {"wood is hit only from above", {"r/W1 r/W . r/W"}, kCloseTheGap, {"_/W _ _ ./W"}, 60 + 2 * 20},
        {"ice that is hit does not grow", {"r/I r . r ./I"}, kCloseTheGap, {"_ _ _ . ./I"}, 60 + 20},
        {"nor does swamp", {"_/S . . _/S",
                            "r r . r"}, kCloseTheGap, {"_ . . _/S", "_ _ _ ."}, 60 + 20},
        {"ice grows under a jewel", {"r r . r . ./I"}, kCloseTheGap, {"_ _ _ . ./I ./I"}, 60},
        {"swamp swallows the lowest jewel beside it", {"# # # # . _/S .",
                                                       "r r . r . . ."}, kCloseTheGap,
                                                      {"# # # # . _/S .", "_ _ _ . . _/S ."}, 60},
        {"lava cannot be hit", {"_/L # # #",
                                "r r . r"}, kCloseTheGap, {"_/L # # #", "_ _ _ ."}, 60},
        {"grass covers the bare cells of a match", {"r/G r/W . r"}, kCloseTheGap, {"_/G _ _/G ."}, 60 + 20 + 20},
        {"and of a blast from grass", {"r-/G r . r ."}, kCloseTheGap, {"_/G _/G _/G _/G _/G"}, 60 + 2 * 60 + 4 * 20},
    });
}

TEST(Rules, BlocksFlowIntoTheHoles) {
    // No case has a generator, so the holes end up where the flow begins and stay there. Under the
    // cages just the free g can move, and it slides diagonally into the third column. Where the
    // straight column can still deliver a b, the g beside it stays put. The cascade pays its three
    // jewels double, 120, and the mirror 1000 on leaving.
    check(drawStage, {
        {"down", {"g b g .",
                  "r r . r"}, kCloseTheGap, {"_ _ _ .", "g b g ."}, 60},
        {"sideways", {"r/< r/< ./< r/< g/<"}, kCloseTheGap, {". g _ _ _"}, 60},
        {"up", {"r/^ r/^ ./^ r/^",
                "g/^ b/^ g/^ ./^"}, {{3, 1}, {2, 1}}, {"g b g .", "_ _ _ ."}, 60},
        {"diagonally, under a cage", {"b/C b/C g/C g",
                                      "r r . r"}, kCloseTheGap, {"b/C b/C g/C _", "_ _ g ."}, 60},
        {"not diagonally while the line can deliver", {"b #",
                                                       "b #",
                                                       "r #",
                                                       "r g",
                                                       ". r"}, {{1, 0}, {0, 0}},
                                                      {"_ #", "_ #", "_ #", "b g", "b ."}, 60},
        {"a cascade scores double", {"# # g # #",
                                     "r r g r g"}, kCloseTheGap, {"# # _ # #", "_ _ _ _ _"}, 60 + 120},
        {"a mirror leaves by the door", {"k # # #",
                                         "r/D r . r"}, kCloseTheGap, {"_ # # #", "_ _ _ ."}, 60 + 1000},
    });
}
// clang-format on

TEST(Rules, AnIllegalSwapGoesBackAndCostsNothing) {
    const Picture board{"r r . r k @ g- b/C"};
    // Three reasons to refuse: a swap that makes no line, a colour bomb with a mirror, and a
    // stripe with a caged jewel.
    for (const Drag drag : {Drag{{1, 0}, {2, 0}}, Drag{{4, 0}, {5, 0}}, Drag{{6, 0}, {7, 0}}}) {
        Rig rig(drawStage(board));
        // 0.2 s out and 0.13 s back, with a step for each state in between.
        EXPECT_NEAR(rig.play(drag), 2 + 12 + 8 + 1, 1);
        EXPECT_EQ(rig.picture(), board);
        EXPECT_EQ(rig.solver.getMovesUsed(), 0);
        // Exactly one sound: neither a match nor a second attempt adds another.
        EXPECT_THAT(rig.sounds, ElementsAre("SND_GAME_BLOCK_SWAP_FAIL"));
        // The picture shows only the cell of a block, so this checks that it has also moved all
        // the way back.
        EXPECT_EQ(rig.map().getBlockData(drag.from)->position, drag.from.corner());
    }
}

TEST(Rules, AStripeClearsItsRowCellByCell) {
    Rig rig(drawStillStage({"r- r . r . . . . ."}));
    rig.runUntilIdle();
    // Swaps directly, because play() would run on to the end of the turn and hide the steps in
    // between.
    rig.map().checkSwapBlock(kCloseTheGap.from, kCloseTheGap.to);
    rig.runUntil([&] { return rig.solver.getScore() > 0; });
    // The match clears the first three cells and leaves six jewels to the stripe. The first of
    // them goes 19 steps after the match has scored.
    EXPECT_EQ(rig.runUntil([&] { return rig.solver.getScore() == 60 + 60; }), 19);  // 0.31 s
    // The other five follow at intervals of 6 steps, a tenth of a second, so the sweep runs along
    // the row and does not clear it at once.
    for (int jewels = 2; jewels <= 6; ++jewels) {
        EXPECT_EQ(rig.runUntil([&] { return rig.solver.getScore() == 60 + jewels * 60; }), 6);
    }
    EXPECT_THAT(rig.achievements, ElementsAre(AchievementCounter::StripeFired));
}

TEST(Rules, GeneratorsDealTheColorsThatWereAnnounced) {
    Rig rig(drawStage({"r/+ r/+ ./+ r"}));
    // Read before the move, since the refill uses these colours up.
    const std::array next = rig.solver.getNextColors();
    // Three equal colours would match as soon as they had landed and clear the very jewels that
    // are compared below.
    ASSERT_FALSE(next[0] == next[1] && next[1] == next[2]);
    rig.runUntilIdle();
    rig.map().checkSwapBlock(kCloseTheGap.from, kCloseTheGap.to);
    // The turn has to enter the refill before the next wait, which might otherwise be satisfied by
    // an earlier Settle.
    rig.runUntil(TurnState::Refill);
    rig.runUntil(TurnState::Settle);
    // The colours are dealt from left to right, one to each generator.
    for (int x = 0; x < 3; ++x) EXPECT_EQ(rig.map().getBlockData({x, 0})->color, next[x]);
}

TEST(Rules, AWarpCarriesBlocksAcrossTheMap) {
    StageRecord stage = drawStage({"# # # # # b", "r r . r # g"});
    // The way leads back into map 0 itself. The match empties (1, 0), so the g from (5, 0) appears
    // there and the b above it drops one cell. The b goes no further because the entry is then
    // taken.
    stage.maps[0].getCellData({5, 0})->makeExit(CellKind::WarpOut, FlowDir::Down, 0, {1, 0});
    stage.maps[0].getCellData({1, 0})->makeWarpEntry(FlowDir::Down);
    Rig rig(stage);
    rig.play(kCloseTheGap);
    EXPECT_THAT(rig.picture(), ElementsAre("# # # # # _", "_ g _ . # b"));
    EXPECT_THAT(rig.sounds, Contains("SND_GAME_WARPOUT"));
}

TEST(Rules, ABlockFromAnotherMapStaysWhatItIsAndDisturbsNothing) {
    StageRecord stage = drawStage({"b/> # # #", "r r . r"});
    stage.missionindex_1 = MissionKind::Mirror;
    stage.missionindex_2 = MissionKind::Wood;
    // Wood that the move does not reach keeps the second mission open.
    stage.maps[0].addCellData({8, 8}).addBlockKind(BlockKind::Wood);
    // The cage holds the b in place. It sits directly above the cell where the mirror will arrive.
    stage.maps[0].getCellData({0, 1})->addBlockKind(BlockKind::Cage);
    stage.maps.push_back(drawMap({"g", "_", "k"}, 1));
    // The mirror lies on this exit and leaves as soon as the match has emptied the target. The g
    // then falls to the exit and waits there, since the entry is occupied.
    stage.maps[1].getCellData({0, 0})->makeExit(CellKind::NormalOut, FlowDir::Down, 0, {0, 0});
    Rig rig(stage);
    rig.play(kCloseTheGap);

    const MapData& source = *rig.solver.getStage().getMapData(1);
    EXPECT_EQ(rig.map().getBlockData({0, 0})->kind, BlockKind::Mirror);
    EXPECT_NE(rig.map().getBlockData({0, 1}), nullptr) << "the cell behind the entry";
    // The count moves with the block: one mirror more here and one fewer in the map it came from.
    EXPECT_EQ(rig.map().getKindCount(BlockKind::Mirror), 1);
    EXPECT_EQ(source.getKindCount(BlockKind::Mirror), 0);
    EXPECT_THAT(pictureOf(source), ElementsAre("_", "_", "g"));
    // Only the match has scored; the 1000 points for a mirror are paid at a door, not on changing
    // maps.
    EXPECT_EQ(rig.solver.getScore(), 60);
}

TEST(Rules, AFlowInACircleComesToRest) {
    // The four cells on the right lead into one another: right, down, left, up. With three jewels
    // and one hole they could go round without end, and then play() would fail after a minute. The
    // fourth block counted is the dot that was swapped aside.
    Rig rig(drawStage({"# # # # g/> b/v", "r r . r ./^ _/<"}));
    rig.play(kCloseTheGap);
    EXPECT_EQ(rig.map().getBlocks().size(), 4u);
}

TEST(Rules, LavaSeedsSwampInAboutHalfOfTheTurns) {
    int seeded = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        // The factor sets the seeds of successive runs far apart.
        Rig rig(drawStillStage({"r r . r . _/L"}), GAMEMODE_STAGE, seed * 7919);
        rig.play(kCloseTheGap);
        // The swamp takes the place of the dot beside the lava; in the other turns that dot is
        // still there.
        seeded += rig.picture()[0] == "_ _ _ . _/S _/L";
    }
    // For 200 even chances the standard deviation is about 7, so a margin of 25 leaves room for
    // luck but not for a clearly different rate.
    EXPECT_NEAR(seeded, 100, 25);
}

// The ice in the corner is there for the last part of the name: it would grow after a move in
// which no ice was hit, and must not after an item.
TEST(Items, EachClearsItsCellsCostsNoMoveAndSpreadsNothing) {
    const Picture board{"g . r/C . ./I", "b g . r .", "r r . r g"};
    const struct {
        ItemState item;
        Picture after;
        int score;
    } cases[] = {
        {ItemState::Touch, {"g . r/C . ./I", "b g . r .", "r _ . r g"}, 20},
        {ItemState::Rainbow, {"g _ r/C . ./I", "b _ . r .", "_ _ _ _ _"}, 7 * 60},
        {ItemState::Color, {"g . r . ./I", "b g . _ .", "_ _ . _ g"}, 20 + 3 * 60 + 20},
    };
    for (const auto& c : cases) {
        Rig rig(drawStillStage(board));
        rig.runUntilIdle();
        // The item is chosen first and then used on a cell, as the solver keeps the choice until
        // it is spent.
        rig.solver.setUseItemState(c.item);
        rig.map().useitem(c.item, {1, 0});
        // Checked before any step is run: input closes and the item mode ends within the call
        // itself.
        EXPECT_FALSE(rig.map().isInputOpen());
        EXPECT_FALSE(rig.solver.isItemMode());
        rig.runUntil(TurnState::EndCheck);
        EXPECT_EQ(rig.picture(), c.after);
        EXPECT_EQ(rig.solver.getScore(), c.score);
        EXPECT_EQ(rig.solver.getMovesUsed(), 0);
        EXPECT_THAT(rig.itemsSpent, ElementsAre(c.item));
    }
}

TEST(Items, TheHandSwapsAnyPairWithoutCombiningIt) {
    // Without the hand, a stripe and a bomb would combine and clear three rows and columns. Here
    // they just change places.
    Rig rig(drawStillStage({"r- g* ."}));
    rig.runUntilIdle();
    rig.solver.setUseItemState(ItemState::Hand);
    rig.play({{0, 0}, {1, 0}});
    EXPECT_THAT(rig.picture(), ElementsAre("g* r- ."));
    EXPECT_EQ(rig.solver.getMovesUsed(), 0);
    EXPECT_THAT(rig.itemsSpent, ElementsAre(ItemState::Hand));
    // No counter was raised, so neither special went off.
    EXPECT_THAT(rig.achievements, IsEmpty());
    EXPECT_FALSE(rig.solver.isItemMode());
}

}  // namespace
}  // namespace orb
