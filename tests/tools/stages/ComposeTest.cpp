/*
 * Plans a run of stages from a seed, composes them into drafts and compiles those, then puts the
 * records to the same check that written stages must pass. The shapes come from a folder of
 * fixtures. One test compares two planners of equal seed, and another leaves out numbers that are
 * already drawn and looks at when each kind of piece first appears.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <set>

#include "stages/Check.h"
#include "stages/Compose.h"
#include "stages/Mistake.h"
#include "stages/text/Compile.h"
#include "support/EngineTest.h"

namespace orb::stages {
namespace {

using testing::IsEmpty;

constexpr int kStages = 150;

Shapes fixtureShapes() {
    return loadShapes(sourceFolder() / "tests/tools/stages/shapes");
}

TEST(Shapes, TurnClockwiseWithTheirFlow) {
    // Positions run from 0 to 8, so a quarter turn takes one corner to the next, and four turns
    // lead back to the start.
    EXPECT_EQ(turned(GridPos{0, 8}, 1), (GridPos{8, 8}));
    EXPECT_EQ(turned(GridPos{0, 8}, 4), (GridPos{0, 8}));
    // A flow that pointed down must turn along with its cells: one clockwise turn makes it left,
    // three make it right.
    EXPECT_EQ(turnedDown(1), FlowDir::Left);
    EXPECT_EQ(turnedDown(3), FlowDir::Right);
    const Shapes shapes = fixtureShapes();
    EXPECT_EQ(shapes.outlines.size(), 8u);
    EXPECT_EQ(shapes.motifs.at(1).pieces[(GridPos{4, 4})], "w3");
    EXPECT_TRUE(isSymmetric(shapes.outlines.at(0).cells));
    EXPECT_THROW(readOutlines("outline a\n. o\n"), Mistake);
}

/// Every composed stage is sound on its own at the easiest and the hardest level, and a seed gives the same stages.
TEST(Compose, MakesSoundStagesAgainAndAgain) {
    const Shapes shapes = fixtureShapes();
    // Two planners with the same seed, each used once, so that their plans can be compared stage
    // by stage.
    Planner planner(shapes, 7), again(shapes, 7);
    const std::vector<Plan> plans = planStages(planner, {}, kStages);
    const std::vector<Plan> same = planStages(again, {}, kStages);
    ASSERT_EQ(plans.size(), static_cast<std::size_t>(kStages));
    std::set<Twist> twists;
    std::set<Idea> ideas;
    for (const Plan& plan : plans) {
        twists.insert(plan.twist);
        ideas.insert(plan.idea);
        for (const int level : {0, kTopLevel}) {
            const Draft draft = composeDraft(plan, shapes, level);
            // Nothing is drawn beforehand, so the plans are numbered from 1 without gaps and stage
            // n is at index n - 1.
            EXPECT_EQ(draft, composeDraft(same[plan.number - 1], shapes, level));
            StageRecord stage = compile(draft);
            // The check wants star scores that rise, so the second and third are set just above
            // the first. What is tested is the board, not its tuning.
            stage.star2_score = stage.firstStarScore() + 1;
            stage.star3_score = stage.star2_score + 1;
            EXPECT_THAT(checkStage(stage, GAMEMODE_STAGE), IsEmpty()) << writeDraft(draft);
        }
    }
    // The sets keep distinct values, so a twist or idea that the planner no longer picks in 150
    // stages makes the count fall short.
    EXPECT_EQ(twists.size(), 5u);
    EXPECT_EQ(ideas.size(), 11u);
}

TEST(Compose, LeavesTheDrawnNumbersAndTeachesEachKindOnItsStage) {
    const Shapes shapes = fixtureShapes();
    Planner planner(shapes, 1);
    const std::vector<Draft> drawn{{.number = 2}, {.number = 3}};
    const std::vector<Plan> plans = planStages(planner, drawn, kStages);
    EXPECT_EQ(plans.size(), static_cast<std::size_t>(kStages - 2));
    // Numbers 2 and 3 are taken, so the plans go 1, 4, 5 and on.
    EXPECT_EQ(plans.at(1).number, 4);
    std::vector<StageRecord> records;
    for (const Plan& plan : plans) {
        // Leaves out stage 1, the only plan below 3.
        if (plan.number < 3) continue;
        records.push_back(compile(composeDraft(plan, shapes, 0)));
    }
    // No kind comes before its own stage; 3 itself is drawn here.
    for (const StageRecord& stage : records) {
        for (const Feature& feature : features()) {
            if (feature.shows(stage)) {
                EXPECT_GE(stage.stageIndex, feature.firstStage) << feature.name;
            }
        }
    }
    // Works only for numbers among `records`, because the result of find is dereferenced at once.
    const auto at = [&](int number) { return *std::ranges::find(records, number, &StageRecord::stageIndex); };
    EXPECT_GT(at(25).countCells(BlockKind::Mirror), 0);
    EXPECT_GT(at(72).countCells(BlockKind::Ice), 0);
    EXPECT_EQ(at(80).maps.size(), 3u);
}

}  // namespace
}  // namespace orb::stages
