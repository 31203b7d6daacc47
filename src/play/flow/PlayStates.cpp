/*
 * Runs the play as a state machine. A stage or arcade play goes New, Start, Starting, Playing,
 * Ended, ResultDue, Result; a match is offered first and ends through MatchDecided and
 * MatchResultDue. checkGameStateChangeTimer takes up a pending change and passes it to
 * checkGameSt, and steps that need a pause on screen are finished by changeGameSt on a timer.
 */
#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "board/StageSolver.h"
#include "play/PlayScene.h"
#include "play/PlayScreen.h"
#include "play/flow/Ads.h"
#include "play/panels/Prompts.h"

namespace orb {
namespace {

constexpr float kPlaySeconds = 60;
constexpr float kResultDelay = 0.5f;

}  // namespace

void PlayScene::initGame() {
    setUpPlay(m_solver->initGame());
}

void PlayScene::resetGame() {
    // The old match must be counted before setUpPlay resets the data that describes it.
    if (isMatch()) countAbandonedMatch();
    if (m_mode == GAMEMODE_STAGE) unlockItemsForStage(m_stageIdx);
    m_ui->items.refreshLocks();
    setUpPlay(m_solver->resetGame());
    // The guest of a match rests until the host offers the stage.
    if (isMatch() && !app().isMatchHost) m_game.m_stateChanged = false;
    getRewardVideoState();
}

void PlayScene::stopGame() {
    m_solver->stopGame();
}

void PlayScene::restartGame() {
    stopGame();
    resetGame();
}

void PlayScene::setUpPlay(bool stageLoaded) {
    m_game.resetGameData();
    m_game.m_oppGaveUp = m_game.m_myRetry = m_game.m_oppRetry = false;
    resetGameTime(kPlaySeconds);
    chooseSeats();
    if (isMatch()) awaitStart();
    // If the stage failed to load, no change is pending, so the play stays put until the notice
    // leads to the menu.
    m_game.m_stateChanged = stageLoaded;
    if (!stageLoaded) warn(makeNotice(localText("stage_load_error"), [this] { OnClick_Stage_End(); }));
}

void PlayScene::chooseSeats() {
    // A rematch swaps the seats: a player who sat at 1 moves to 0 and the opponent takes 1. In
    // other cases the host gets seat 0, which has the first turn. The old seat and m_ended are
    // read here, after resetGameData has run.
    const bool first = isMatch() && m_game.m_ended ? m_game.m_me.m_seat == 1 : app().isMatchHost;
    m_game.m_me.m_seat = first ? 0 : 1;
    m_game.m_opp.m_seat = first ? 1 : 0;
    m_game.m_turnSeat = 0;
}

void PlayScene::checkGameStateChangeTimer() {
    // The flag is cleared before the call, so a change raised inside checkGameSt stays pending for
    // the next check.
    if (std::exchange(m_game.m_stateChanged, false)) checkGameSt();
}

void PlayScene::checkGameSt() {
    switch (m_game.m_playState) {
        case PlayState::New:
            clearScreen();
            if (isMatch()) {
                offerMatch();
            } else {
                m_game.enter(PlayState::Start);
            }
            break;
        case PlayState::Ready:
            clearScreen();
            m_game.enter(PlayState::Start);
            break;
        case PlayState::Start:
            // Starting is set directly because checkGameSt has no work for it; the timer begun by
            // the start effect moves the play on.
            m_game.m_playState = PlayState::Starting;
            showEffectLayer(EFFECT_START, false);
            break;
        case PlayState::AwaitingOpponent: showEffectLayer(EFFECT_START, true); break;
        case PlayState::MatchDecided:
        case PlayState::Ended: scheduleOnce(&PlayScene::changeGameSt, kResultDelay); break;
        case PlayState::MatchResultDue: showMatchResult(); break;
        case PlayState::ResultDue:
            m_game.m_playState = PlayState::Result;
            if (m_mode == GAMEMODE_ARCADE) {
                finishArcade();
            } else {
                finishStage();
            }
            break;
        default: break;
    }
}

void PlayScene::changeGameSt() {
    clearScreen();
    switch (m_game.m_playState) {
        case PlayState::Starting: beginPlay(); break;
        case PlayState::MatchDecided: m_game.enter(PlayState::MatchResultDue); break;
        case PlayState::Ended: m_game.enter(PlayState::ResultDue); break;
        default: break;
    }
}

void PlayScene::beginPlay() {
    // The state remains Starting when the opponent has left or there is no map, so the clock and
    // solver are not started.
    if (m_oppOut || !m_solver->getCurrentMap()) return;
    if (m_ui->stageHud) m_ui->stageHud->resetStars(m_solver->getStarScores());
    refresh_game_info(true, 0);
    m_game.m_playState = PlayState::Playing;
    m_game.gameStart();
    m_solver->startGame();
    // With the default threshold of 2, two stage plays or one play of another mode make an ad due.
    addInterstitialPoints(m_mode == GAMEMODE_STAGE ? 1 : 2);
}

void PlayScene::clearScreen() {
    hideEffectLayer();
    hideOppWaitEffect();
    hideItemBuyLayer();
}

void PlayScene::checkStageEvent() {
    // Outside a match, a draw does not count as the end of the play here.
    if (m_solver->isEnded() && (isMatch() || !m_solver->isDraw())) {
        m_solver->notes().playTime = m_game.m_me.m_total;
        m_game.setOutcome(m_solver->isWon(), m_solver->isDraw());
        if (isMatch()) {
            endMyMatchPlay();
        } else {
            m_game.enter(PlayState::Ended);
        }
    }
    refresh_game_info(false, 0);
}

}  // namespace orb
