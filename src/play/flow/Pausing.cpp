/*
 * Freezes and revives the play for the pause popup, the shop and the app going to the background.
 * setPaues swaps the play state with m_savedState and halts nodes and solver together, while the
 * shop halts the solver alone. A running match is given up rather than paused when the app is put
 * away.
 */
#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "app/resources/LoadingLayer.h"
#include "board/StageSolver.h"
#include "kit/layers/NodeTree.h"
#include "play/PlayScene.h"
#include "play/PlayScreen.h"
#include "play/pause/PauseLayer.h"

namespace orb {

void PlayScene::pauseGame() {
    childAllPauseActionScheduler(this);
    pause();
    m_solver->pauseGame();
}

void PlayScene::resumeGame() {
    childAllResumeActionScheduler(this);
    resume();
    m_solver->resumeGame();
}

void PlayScene::setPaues(bool pause) {
    const bool paused = m_game.m_playState == PlayState::Paused;
    // States ordered before Playing cannot be paused. Refusing a repeated pause also keeps
    // m_savedState from being overwritten with Paused.
    if (m_game.m_playState < PlayState::Playing || pause == paused) return;
    // The play is being left already.
    if (pause && app().m_loadingLayer->getTarget() != LoadTarget::None) return;

    app().m_holdMessages = pause;
    if (pause) {
        pauseGame();
        m_game.m_savedState = std::exchange(m_game.m_playState, PlayState::Paused);
        // The popup is added after pauseGame has gone through the child nodes, so it is not frozen
        // with them.
        addLayer(m_pauseLayer);
        m_keyInput = true;
        if (isMatch()) m_pauseLayer->startWatchdog();
    } else {
        removeLayer(m_pauseLayer);
        resumeGame();
        m_game.m_playState = m_game.m_savedState;
        m_pauseLayer->stopWatchdog();
    }
}

void PlayScene::retryFromPause() {
    OnClick_Quit_Cancel();
    setPaues(false);
    if (isMatch() && !m_game.m_running) return;
    // A state change still scheduled from the old play would otherwise act on the new one.
    unschedule(&PlayScene::changeGameSt);
    clearScreen();
    if (isMatch()) {
        setMyGiveup();
    } else {
        restartGame();
    }
}

void PlayScene::onPause() {
    if (isMatch()) {
        setPaues(false);
        if (m_game.m_running) setMyGiveup();
        m_pauseLayer->startWatchdog();
    } else if (!m_game.isFinished() && !isShopShown()) {
        setPaues(true);
    }
    app().saveAndSync();
}

void PlayScene::onResume() {
    m_pauseLayer->stopWatchdog();
    refreshGold();
}

void PlayScene::noGoldEnd() {
    hideAd();
    // Only the solver is halted, and closeShop resumes it, so the two must stay paired.
    m_solver->pauseGame();
    openShop();
}

void PlayScene::closeShop() {
    // The shop also closes when the whole scene leaves the screen.
    if (!m_entered) return;
    showAd(0);
    m_solver->resumeGame();
    refreshGold();
}

void PlayScene::refreshGold() {
    setNumber(m_ui->buyPopup.gold, saveData().gold());
    setNumber(m_ui->continueOffer.gold, saveData().gold());
}

}  // namespace orb
