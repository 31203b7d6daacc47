/*
 * Ends plays at chosen scores and checks what each result saves, pays, shows and reports to the
 * host. finish sets the score and waits for the result, and the panel's own buttons then lead into
 * the next play, so progress carries over from case to case within a test. Gold is compared with
 * the amount held just before. Where a test launches a second time, it reads the values back as
 * they were stored.
 */
#include "play/PlayTest.h"

namespace orb {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Results : public PlayTest {
protected:
    /// The achievements reported so far, with their counts.
    std::vector<std::pair<std::string, int>> achievements() const {
        std::vector<std::pair<std::string, int>> sent;
        // The order of sending is kept, which ElementsAre relies on.
        for (const Json::Value& command : m_host.commands("unlockachivement")) {
            sent.emplace_back(command["value"].asString(), command["subvalue"].asInt());
        }
        return sent;
    }
};

TEST_F(Results, AStarNeedsAScoreAboveItsThresholdAndOnlyAStarPays) {
    launchGame();
    const int firstStar = m_stage.firstStarScore();
    // A threshold has to be passed, not just met: 100,001 gives three stars but 100,000 only two,
    // and exactly 50,000 only one. A win at the first threshold itself gives no star and no gold.
    const std::pair<int, int> cases[]{{100'001, 3}, {100'000, 2}, {50'000, 1}, {firstStar + 1, 1}, {firstStar, 0}};
    int stage = 30;
    start(GAMEMODE_STAGE, stage);
    for (const auto& [score, stars] : cases) {
        SCOPED_TRACE(score);
        const int gold = saveData().gold();
        finish(true, score);
        const StageResultPanel& panel = ui().result.stage;
        EXPECT_EQ(saveData().getSingleStageStarPoint(0, 0, stage), stars);
        EXPECT_EQ(std::ranges::count_if(panel.stars, &Node::isShown), stars);
        // The pay is one gold for one star as well as for three.
        EXPECT_EQ(saveData().gold() - gold, stars > 0 ? 1 : 0);
        EXPECT_EQ(panel.reward.amount->isShown(), stars > 0);
        EXPECT_EQ(panel.reward.coin->isShown(), stars > 0);
        tap(panel.nextButton);
        untilIdle();
        // Moves on to the next stage and checks it in one go: from 30, stage becomes 31 and the
        // record's stageIndex, which counts from 1, must be 32.
        EXPECT_EQ(solver().getStage().stageIndex, ++stage + 1);
    }
}

TEST_F(Results, AWorseReplayLowersNothingAndALossOnlyCountsTheTry) {
    launchGame();
    // Progress is already well beyond stage 20, so that a win there could only lower it.
    saveData().setQuestIndex(0, 0, 40);
    saveData().setSingleStageScore(0, 0, 20, 200'000);
    saveData().setSingleStageStarPoint(0, 0, 20, 3);
    start(GAMEMODE_STAGE, 20);
    // The score is above the saved best on purpose: a loss must not store it, and the panel later
    // still shows 200,000.
    finish(false, 300'000);
    EXPECT_EQ(saveData().getSingleStagePlayCnt(0, 0, 20), 1);
    EXPECT_EQ(saveData().getSingleStageLocked(0, 0, 21), 0);
    EXPECT_FALSE(ui().result.stage.nextButton->isShown());

    tap(ui().result.stage.retryButton);
    untilIdle();
    finish(true, 60'000);
    EXPECT_EQ(ui().result.stage.best->getString(), "200,000");
    // A second launch shows that the values were stored and not merely held in memory.
    launch();
    EXPECT_EQ(saveData().getQuestIndex(0, 0), 40);
    EXPECT_EQ(saveData().getSingleStageScore(0, 0, 20), 200'000);
    EXPECT_EQ(saveData().getSingleStageStarPoint(0, 0, 20), 3);
    // The loss had raised the count of tries to 1, and the win sets it back to 0.
    EXPECT_EQ(saveData().getSingleStagePlayCnt(0, 0, 20), 0);
    // Here 1 means open: the next stage stood at 0 after the loss and changes with the win.
    EXPECT_EQ(saveData().getSingleStageLocked(0, 0, 21), 1);
}

TEST_F(Results, TheLastStageLeadsNowhere) {
    // Stages count from 0, so this is the last of the 80. The win takes the quest index to 80, one
    // past it, and the next button can only show a toast.
    start(GAMEMODE_STAGE, kStageCount - 1);
    finish(true, 5000);
    EXPECT_EQ(saveData().getQuestIndex(0, 0), kStageCount);
    tap(ui().result.stage.nextButton);
    EXPECT_THAT(m_host.texts("makeToast"), ElementsAre("Last Stage !!!"));
    EXPECT_EQ(state(), PlayState::Result);
    tap(ui().result.stage.menuButton);
    EXPECT_TRUE(reachesMenu());
}

TEST_F(Results, ProgressAchievementsStopPastTheirGoal) {
    start(GAMEMODE_STAGE, 49);
    // Raised before the end of the play, whose result reports it.
    saveData().raiseCounter(AchievementCounter::BombBomb);
    finish(true, 60'000);
    // Clearing stage 49 makes 50 stages, and 60,000 points bring two stars, hence the counts 50
    // and 2. At exactly 50 the goal's progress is still reported; the next win, at 51, leaves it
    // out.
    EXPECT_THAT(achievements(),
                ElementsAre(Pair("achievement_1_firstclear", 50), Pair("achievement_8_firstbombbomb", 1),
                            Pair("achievement_2_50thclear_p", 50), Pair("achievement_13_300starcollect_p", 2),
                            Pair("achievement_14_600starcollect_p", 2), Pair("achievement_15_1200starcollect_p", 2)));
    EXPECT_EQ(m_host.commands("changeleaderboard_1").at(0)["value"], 50);
    EXPECT_EQ(m_host.commands("changeleaderboard_2").at(0)["value"], 2);

    tap(ui().result.stage.nextButton);
    untilIdle();
    m_host.calls.clear();
    finish(true, 60'000);
    EXPECT_THAT(achievements(), testing::Contains(Pair("achievement_1_firstclear", 51)));
    EXPECT_THAT(achievements(), testing::Not(testing::Contains(testing::Key("achievement_2_50thclear_p"))));
}

TEST_F(Results, ArcadePaysByScoreAndReportsOnlyANewBest) {
    struct Case {
        int score, gold;
        bool best;
    };
    start(GAMEMODE_ARCADE, 0);
    // Arcade pays even though the play ends as not won: 1 gold below 200,000, 3 from there and 10
    // from 500,000. The two rising scores come first, so that the later ones fall short of the
    // best.
    for (const Case& play : {Case{199'999, 1, true}, {500'000, 10, true}, {200'000, 3, false}, {499'999, 3, false}}) {
        SCOPED_TRACE(play.score);
        const int gold = saveData().gold();
        m_host.calls.clear();
        finish(false, play.score);
        EXPECT_EQ(saveData().gold() - gold, play.gold);
        EXPECT_EQ(ui().result.arcade.newRecord->isShown(), play.best);
        EXPECT_EQ(m_host.commands("changeleaderboard_3").size(), play.best ? 1U : 0U);
        tap(ui().result.arcade.retryButton);
        untilIdle();
    }
    EXPECT_EQ(ui().arcadeHud->best->getString(), "500,000");
}

TEST_F(Results, AChestIsPaidOnceAndTheThirdEndsTheEvent) {
    launchGame();
    saveData().setEventOn(true);
    saveData().setEventStartStage(30);
    // With this entry already marked, the win at stage 33 brings no chest. The win at stage 36
    // does, and it ends the event.
    saveData().setEventStageCleared(1, true);
    saveData().setReviewClicked(true);
    start(GAMEMODE_STAGE, 33);
    finish(true, 0);
    EXPECT_FALSE(ui().result.isChestShown());

    start(GAMEMODE_STAGE, 36);
    const auto wallet = [] {
        return std::array{saveData().gold(), itemCount(ItemBuyKind::Hand), itemCount(ItemBuyKind::Touch)};
    };
    const auto before = wallet();
    // A score of 0 earns no star and so no gold, which leaves the chest as the only source of the
    // 15 gold and the two items.
    finish(true, 0);
    EXPECT_FALSE(saveData().getEventOn());
    // The back key must not close the chest before it has been opened and emptied.
    pressBack();
    wait(2);
    ASSERT_TRUE(ui().result.isChestShown());
    tap(ui().result.chest.openButton);
    m_host.calls.clear();
    // The interstitial leaves the chest on screen for a moment.
    tap(ui().result.chest.getButton);
    // The second tap falls on the same button and must neither pay again nor show another
    // interstitial.
    tap(ui().result.chest.getButton);
    wait(1);
    EXPECT_EQ(callsOf("showFullAd"), 1);
    EXPECT_TRUE(ui().result.stage.nextButton->isShown());
    launch();
    EXPECT_THAT(wallet(), ElementsAre(before[0] + 15, before[1] + 1, before[2] + 1));
}

TEST_F(Results, InterstitialsBeginWithTheReviewPrompt) {
    launchGame();
    // At 8 the first play ends without the review question, and the second brings it. The ad
    // points set below show no interstitial on the first retry.
    app().setReviewPlayCnt(8);
    app().setFullAdPoint(5);
    start(GAMEMODE_STAGE, 20);
    finish(false, 0);
    EXPECT_EQ(prompt(), "");
    tap(ui().result.stage.retryButton);
    untilIdle();
    EXPECT_EQ(callsOf("showFullAd"), 0);

    finish(true, 0);
    EXPECT_EQ(prompt(), localText("reviewpop"));
    tap(kYes);
    EXPECT_TRUE(app().getReviewOk());
    // The second tap comes while the restart waits for the interstitial.
    tap(ui().result.stage.nextButton);
    tap(ui().result.stage.nextButton);
    untilIdle();
    EXPECT_EQ(callsOf("showFullAd"), 1);
    // One stage further, not two, although the button was tapped twice.
    EXPECT_EQ(PlayScene::m_stageIdx, 21);
    EXPECT_EQ(app().getFullAdPoint(), 1);
}

TEST_F(Results, AVideoIsOfferedOnlyWhileOneIsReady) {
    start(GAMEMODE_STAGE, 20);
    finish(false, 0);
    const int gold = saveData().gold();
    // No video has been reported ready yet, so this tap does nothing. Of the two after the report
    // only the first counts, which makes one call in all.
    tap(ui().result.videoButton);
    app().onChangeState(true);
    tap(ui().result.videoButton);
    tap(ui().result.videoButton);
    EXPECT_EQ(callsOf("showVideoAd"), 1);
    // The 30 gold comes with the reward message, not with the tap that starts the video.
    app().onReward(1);
    EXPECT_EQ(saveData().gold(), gold + 30);
}

}  // namespace
}  // namespace orb
