/*
 * Pauses the play in the middle of a turn, from the button, by the back key and by sending the app
 * to the background, and checks what stands still and what leads on. Each test opens a stage
 * through PlayTest and taps fixed places in the pause popup. The play state, the hold on messages
 * and the text of the top prompt show whether the play is really stopped and which layer takes the
 * next key.
 */
#include "engine/audio/Audio.h"
#include "engine/base/Report.h"
#include "play/PlayTest.h"

namespace orb {
namespace {

using Pause = PlayTest;

TEST_F(Pause, HoldsATurnInMidFlight) {
    start(GAMEMODE_STAGE, 20);
    // A single step after this leaves the turn under way, so a score still at 0 after ten seconds
    // shows that the pause froze it.
    solver().autoPlayStep();
    step();
    scene().onPause();
    wait(10);
    // Coming back does not resume the play; only the continue button does, and it also lifts the
    // hold on messages.
    scene().onResume();
    EXPECT_EQ(state(), PlayState::Paused);
    EXPECT_EQ(solver().getScore(), 0);
    EXPECT_TRUE(app().m_holdMessages);

    tap(kPauseContinue);
    untilIdle();
    EXPECT_GT(solver().getScore(), 0);
    EXPECT_FALSE(app().m_holdMessages);
}

TEST_F(Pause, TheBackKeyAnswersOnlyTheQuestionOnTop) {
    start(GAMEMODE_STAGE, 20);
    pressBack();
    tap(kPauseExit);
    EXPECT_EQ(prompt(), localText("gamegiveup"));
    pressBack();
    step(2);
    EXPECT_EQ(prompt(), "");
    EXPECT_EQ(state(), PlayState::Paused);
    // The first back key closed only the question, so a second is needed to close the pause popup.
    pressBack();
    EXPECT_EQ(state(), PlayState::Playing);
}

TEST_F(Pause, RetryStartsOverAndExitLosesTheStage) {
    start(GAMEMODE_STAGE, 20);
    playMove();
    tap(kPauseButton);
    tap(kPauseRetry);
    tap(kLowYes);
    untilIdle();
    EXPECT_EQ(ui().stageHud->score->getString(), "0");
    EXPECT_EQ(solver().getMovesLeft(), kMoves);

    tap(kPauseButton);
    EXPECT_EQ(prompt(), "") << "the answered question has gone";
    tap(kPauseExit);
    tap(kLowYes);
    EXPECT_EQ(ui().endInfo.text->getString(), localText("game_result_exitbtn"));
    untilState(PlayState::Result);
    EXPECT_TRUE(ui().result.stage.retryButton->isShown());
    // With the result up there is no play left to pause, so the state must not change.
    scene().onPause();
    EXPECT_EQ(state(), PlayState::Result);
}

TEST_F(Pause, SwitchesSoundAndMusic) {
    constexpr Vec2 kSound{260, 492}, kMusic{460, 492};
    start(GAMEMODE_STAGE, 20);
    tap(kPauseButton);
    for (const bool on : {false, true}) {
        tap(kMusic);
        EXPECT_EQ(audio().isMusicPlaying(), on);
        // Between the two taps the sound still has its old setting, which shows that the music
        // switch leaves it alone.
        EXPECT_NE(app().getSoundOn(), on);
        tap(kSound);
        EXPECT_EQ(app().getSoundOn(), on);
    }
}

TEST_F(Pause, AStageThatCannotBeReadLeadsBackToTheMenu) {
    // Cleared before open(), which launches the app and writes the stage files.
    m_stage.maps.clear();
    open(GAMEMODE_STAGE, 20);
    takeBadAssets();
    wait(1);
    // Going to the background must not lay a pause popup over the error prompt.
    scene().onPause();
    EXPECT_EQ(prompt(), localText("stage_load_error"));
    tap(kLowOk);
    EXPECT_TRUE(reachesMenu());
}

}  // namespace
}  // namespace orb
