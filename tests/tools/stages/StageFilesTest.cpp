#include <fmt/format.h>
#include <gmock/gmock.h>

#include "board/format/StageFile.h"
#include "stages/Check.h"
#include "stages/Plays.h"
#include "support/EngineTest.h"

namespace orb::stages {
namespace {

using testing::IsEmpty;

/// The files that the game reads are what the text of the stages makes, and every stage in them is sound.
TEST(StageFiles, HoldWhatTheTextMakesAndPassTheCheck) {
    Catalog catalog = loadCatalog(sourceFolder());
    EXPECT_EQ(catalog.stages.records.size(), 1000u);
    EXPECT_EQ(catalog.online.records.size(), 30u);
    EXPECT_EQ(catalog.arcade.records.size(), 3u);
    for (const StageSet* set : catalog.sets()) {
        EXPECT_THAT(checkSet(*set, threadCount(0)), IsEmpty());
        const auto name = std::filesystem::path(stageFileName(set->mode)).filename();
        const auto stored = loadStageDataAll(asBytes(readFile(sourceFolder() / "assets/stages" / name)));
        ASSERT_TRUE(stored.has_value()) << name;
        EXPECT_TRUE(*stored == set->records) << name << " is not what the text makes: run orbvale-stages make";
    }
}

TEST(StageFiles, ASampleOfStagesPlaysToItsEnd) {
    const Catalog catalog = loadCatalog(sourceFolder());
    std::vector<PlayJob> jobs;
    for (const int number : {1, 25, 140, 333, 512, 777, 1000}) {
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            jobs.push_back({&catalog.stages.records.at(number - 1), GAMEMODE_STAGE, seed});
        }
    }
    const auto outcomes = playAll(jobs, threadCount(0), "sample");
    int wins = 0;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        EXPECT_FALSE(outcomes[i].stalled) << jobs[i].stage->stageIndex;
        // A play that is not won ends for want of moves.
        EXPECT_TRUE(outcomes[i].won || outcomes[i].endReason == StageEndReason::OutOfMoves)
            << jobs[i].stage->stageIndex;
        wins += outcomes[i].won;
    }
    // Each hundred of stages is measured to be won at least 40 % of the time.
    EXPECT_GE(wins, std::ssize(jobs) / 4);
}

}  // namespace
}  // namespace orb::stages
