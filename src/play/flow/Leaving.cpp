/*
 * Brings the ways out of a play down to a few shared steps: leave the room in a match, stop the
 * solver, load the menu. The pause buttons first call setPaues(false), which restores the state
 * saved at the pause, and then join that path or the solver's giveUp. The back key closes the
 * topmost popup if there is one, and otherwise pauses, asks or leaves according to the state.
 */
#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "app/resources/LoadingLayer.h"
#include "board/StageSolver.h"
#include "play/PlayScene.h"
#include "play/PlayScreen.h"
#include "play/match/MatchMessages.h"
#include "play/panels/Prompts.h"
#include "play/pause/PauseLayer.h"

namespace orb {

void PlayScene::loadMenu() {
    // acceptsBoardTouch returns this flag, so the board takes no touches while the menu loads.
    m_touchInput = false;
    loadScene(this, LoadTarget::Menu);
}

void PlayScene::OnClick_Invite_End() {
    if (isMatch()) leaveMatch();
    stopGame();
    loadMenu();
}

void PlayScene::OnClick_Invite_Cancel() {
    app().m_invited = false;
}

void PlayScene::OnClick_Stage_End() {
    hideMidAd();
    OnClick_Invite_End();
}

void PlayScene::OnClick_Quit_Cancel() {
    hideMidAd();
    if (!isMatch()) showAd(0);
}

void PlayScene::OnClick_Game_End() {
    if (isMatch()) return OnClick_Stage_End();
    OnClick_Quit_Cancel();
    m_solver->giveUp();
}

void PlayScene::OnClick_Quit_End() {
    resumeGame();
    // In a match already decided, the room is left and the solver stopped, but no menu is loaded.
    if (!isMatch() || !m_game.isMatchDecided()) return OnClick_Stage_End();
    hideMidAd();
    leaveMatch();
    stopGame();
}

void PlayScene::OnClick_Pause_GoGameEnd() {
    if (m_mode == GAMEMODE_ARCADE) {
        // The save comes first because the way to the menu stops the solver.
        m_solver->saveArcadeGame();
        return OnClick_Pause_GoMenu();
    }
    setPaues(false);
    OnClick_Game_End();
}

void PlayScene::OnClick_Pause_GoMenu() {
    setPaues(false);
    OnClick_Menu_End();
}

void PlayScene::onKeyReleased(KeyCode key) {
    if (!isBackKey(key) || passBackKeyToShop()) return;
    if (isMatch()) return onBackKeyInMatch();
    switch (m_game.m_playState) {
        case PlayState::Paused:
            if (m_pauseLayer->m_keyInput) setPaues(false);
            break;
        case PlayState::Ended:
        // Back does nothing here, since the change to the result is already under way.
        case PlayState::ResultDue: break;
        case PlayState::Result:
            if (!m_ui->result.isChestShown()) OnClick_Stage_End();
            break;
        default: onBackKeyInPlay(); break;
    }
}

void PlayScene::onBackKeyInPlay() {
    // One press handles one popup, the first found visible in this order; the play pauses only
    // when none is.
    if (isShopShown() || m_ui->endInfo.layer->isVisible()) return;
    if (m_ui->tutorial.layer->isVisible()) {
        m_solver->setTutorEnd();
    } else if (m_ui->buyPopup.layer->isVisible()) {
        hideItemBuyLayer();
    } else if (m_ui->itemBar.layer->isVisible()) {
        m_solver->setNotUseItemState();
    } else if (m_ui->continueOffer.layer->isVisible()) {
        m_solver->declineContinue();
    } else if (isPlaying()) {
        setPaues(true);
    }
}

void PlayScene::onBackKeyInMatch() {
    if (m_game.m_playState == PlayState::Result) {
        loadMenu();
    } else if (isPlaying()) {
        addLayer(makeQuestion("gamegiveup", PromptPlace::Center, [this] { OnClick_Pause_GoMenu(); }));
    }
}

}  // namespace orb
