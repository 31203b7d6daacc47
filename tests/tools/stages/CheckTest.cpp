/*
 * Feeds small stages, written as text, through the reader and compiler and compares the problems
 * that the checks report. openMap() and stageOf() build a stage that differs from a sound one in a
 * single respect, so a reported problem can be traced to it. The first tests look at one stage at
 * a time; the last numbers several with setOf() and compares them with each other.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "stages/Check.h"
#include "stages/text/Compile.h"

namespace orb::stages {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// An open map of seven by seven, with one piece in its third row.
std::string openMap(std::string_view piece = "o", std::string_view heading = "map") {
    // The line of dots is row 1, so the loop's `row` is the map's own row number. The piece lands
    // in row 3, column 3, and the heading is not counted.
    std::string text = fmt::format("{}\n. . . . . . . . .\n", heading);
    for (int row = 2; row <= 8; ++row) text += fmt::format(". o {} o o o o o .\n", row == 3 ? piece : "o");
    return text + ". . . . . . . . .\n";
}
const std::string kOpen = openMap();
const std::string kWood = openMap("w");

/// A sound stage, with its goal, its map and whatever else the case needs.
StageRecord stageOf(std::string_view goal, std::string_view map = kOpen, std::string_view more = "") {
    // `more` stands between the stars and the map. It can therefore hold a second stars line, the
    // heading of a map that has none, or a whole map that comes first.
    const std::string text =
        fmt::format("stage 30\n{}\ncolors green blue red yellow\nmoves 20\nstars 5000 9000\n{}{}", goal, more, map);
    return compile(readDrafts(text).at(0));
}

TEST(StageCheck, FindsTheFaultOfEachStage) {
    // An empty `problem` means that the stage must pass. In the mirror case, the hole in row 8,
    // column 5 lies between the mirror in row 3 and the `od` under it in row 9. In the last case
    // the three R stand in columns 3 to 5 of row 5, and the message names the first.
    const struct {
        std::string_view goal, map, more, problem;
    } cases[] = {
        {"goal jewels 10 red 10 blue", kOpen, "", ""},
        {"goal jewels 10 red", kOpen, "", "stage 30: a jewel goal names 1 kinds, not two"},
        {"goal score 5000", kOpen, "stars 9000 8000\n", "do not rise"},
        {"goal wood", kOpen, "", "the goal 3 has nothing to clear"},
        {"goal mirrors",
         ". . . . . . . . .\n. o o o o o o o .\n. o o o m o o o .\n. o o o o o o o .\n"
         ". o o o o o o o .\n. o o o o o o o .\n. o o o o o o o .\n. o o o . o o o .\n. o o o od o o o .\n",
         "map\n", "stage 30, map 1, row 3, column 5: the mirror's flow reaches no door"},
        {"goal score 9000",
         ". . . . . . . . .\n. o o o o o o o .\n. o o o o o o o .\n. o o o o o o o .\n"
         ". o R R R o o o .\n. o o o o o o o .\n. o o o o o o o .\n. o o o o o o o .\n. . . . . . . . .\n",
         "map\n", "stage 30, map 1, row 5, column 3: three jewels of one colour stand in a line"},
    };
    for (const auto& test : cases) {
        const auto problems = checkStage(stageOf(test.goal, test.map, test.more), GAMEMODE_STAGE);
        if (test.problem.empty()) {
            EXPECT_THAT(problems, IsEmpty());
        } else {
            // Contains lets a stage have further problems besides the one its case is about.
            EXPECT_THAT(problems, Contains(HasSubstr(test.problem))) << test.goal;
        }
    }
}

TEST(StageCheck, NamesACellThatNothingRefills) {
    // The cells at the right edge flow right, into the cell beside them, which flows back: a loop with no source.
    const std::string_view map = R"(map
. . . . . . . . . . . . . . . . . .
. o o o o o o o . . v v v v v v v .
. o o o o o o o . . v v v v v v v .
. o o o o o o o . . v v v v v v v .
. o o o o o o o . . v v v v v v v .
. o o o o o o o . . v v v v v v v .
. o o o o o o o . . v v v v v v v .
. o o o o o o o . . v v v v v v < .
. . . . . . . o o . . . . . . . > <
)";
    // The left nine columns are the pieces and the right nine their flow. Row 8, column 8 flows
    // left instead of down, so nothing enters row 9, where columns 8 and 9 point at each other.
    // ElementsAre also makes sure that no other cell is reported.
    const auto problems = checkStage(stageOf("goal score 9000", map), GAMEMODE_STAGE);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("stage 30, map 1, row 9, column 8: no generator's flow reaches"),
                                      HasSubstr("row 9, column 9: no generator's flow reaches")));
}

TEST(StageCheck, WantsOnlineBoardsOpen) {
    // kOpen goes in as `more`, so the stage has two maps, the second with wood in it. That breaks
    // both rules at once.
    EXPECT_THAT(checkStage(stageOf("goal score 9000", openMap("w", "map below"), kOpen), GAMEMODE_MULTI),
                ElementsAre(HasSubstr("one map"), HasSubstr("open")));
}

StageSet setOf(std::vector<StageRecord> records) {
    // stageOf() calls every stage 30, so they are numbered here by their place, from 1. The
    // messages of checkSet() use these numbers.
    for (int index = 0; index < std::ssize(records); ++index) records[index].stageIndex = index + 1;
    return {.mode = GAMEMODE_STAGE, .records = std::move(records)};
}

TEST(StageCheck, ComparesTheStagesOfASet) {
    const StageRecord jewels = stageOf("goal jewels 10 red 10 blue");
    const StageRecord score = stageOf("goal score 9000");
    const StageRecord wood = stageOf("goal wood", kWood);
    const StageRecord others = stageOf("goal jewels 12 red 10 blue");
    // Wood appears first as stage 3, where it is taught. The fourth stage resembles the first but
    // asks for 12 red jewels instead of 10, which is enough to tell them apart.
    EXPECT_THAT(checkSet(setOf({jewels, score, wood, others}), 1), IsEmpty());
    EXPECT_THAT(checkSet(setOf({jewels, score, score}), 1),
                ElementsAre("stage 3: the same as stage 2", "stage 3: the same outline and goals as the stage before"));
    // Here wood comes as stage 2, one too early. The set ends before stage 3, so nothing is said
    // about a stage that fails to teach it.
    EXPECT_THAT(checkSet(setOf({jewels, wood}), 1),
                ElementsAre("stage 2: shows wood before stage 3, which teaches it"));
    EXPECT_THAT(checkSet(setOf({jewels, score, others, wood}), 1),
                ElementsAre("stage 3: teaches wood but does not show it"));
}

}  // namespace
}  // namespace orb::stages
