/*
 * Shows the overlays of the play screen one at a time. showEffectLayer hides the whole set and
 * then opens the one asked for, reading its value by kind: a flag, a tutorial step, an end reason,
 * a chest level, a combo count or a match result. The start overlay also drives the play onward,
 * as it schedules changeGameSt. The opponent-wait layer is handled apart, with its own timer.
 */
#include "app/AppManager.h"
#include "board/StageSolver.h"
#include "play/PlayScene.h"
#include "play/PlayScreen.h"

namespace orb {
namespace {

constexpr std::string_view kMessageSound = "SND_GAME_MESSAGEOUT";
constexpr int kMatchWinGold = 1;

}  // namespace

void PlayScene::showEffectLayer(EffectLayerKind kind, int value) {
    hideEffectLayer();
    switch (kind) {
        case EFFECT_START: showStartEffect(value != 0); break;
        case EFFECT_MISSION: showMissionInfo(); break;
        case EFFECT_TUTORIAL:
            m_ui->tutorial.layer->setVisible(true);
            m_ui->tutorial.makeTutorialContents(value, m_solver->getStage());
            break;
        case EFFECT_ENDINFO: showEndInfo(static_cast<StageEndReason>(value)); break;
        case EFFECT_RESULT: showResult(true); break;
        case EFFECT_FAILRESULT: showResult(false); break;
        case EFFECT_TREASURE:
            // The level is kept in the scene because the chest is drawn closed here, and the
            // overlay is not given the value.
            m_chestLevel = value;
            m_ui->result.open(false);
            m_ui->result.chest.showClosed();
            break;
        case EFFECT_COMBO:
            app().playSoundEffect("SND_GAME_COMBO");
            m_ui->combo.show(value, m_solver->getSpeedFactor());
            break;
        case EFFECT_MULTIRESULT: {
            const auto result = static_cast<MultiResultKind>(value);
            const int gold = result == MultiResultKind::Win ? kMatchWinGold : 0;
            // Showing the result is what pays: a win adds 1 gold and is saved at once, while other
            // results add 0 and skip the save. A second call for the same win would pay again.
            saveData().addGold(gold);
            if (gold > 0) app().saveSaveData();
            m_ui->result.open(false);
            m_ui->result.online.show(result, gold);
            refreshRematchButton();
            break;
        }
    }
}

void PlayScene::hideEffectLayer() {
    for (Node* overlay : m_ui->overlays) overlay->setVisible(false);
    m_ui->tutorial.initTutorialStage();
}

void PlayScene::showStartEffect(bool awaitingOpponent) {
    constexpr float kStartDelay = 0.1f;
    hideOppWaitEffect();
    // No overlay is needed here; changeGameSt runs 0.1 seconds later and takes the play from
    // Starting to beginPlay.
    if (!awaitingOpponent) return scheduleOnce(&PlayScene::changeGameSt, kStartDelay);
    m_ui->startBlocker->setVisible(true);
    // This banner is optional, so a mode without it shows just the blocker.
    if (m_ui->matchWait) {
        app().playSoundEffect(kMessageSound);
        m_ui->matchWait->layer->setVisible(true);
    }
}

void PlayScene::showMissionInfo() {
    app().playSoundEffect(kMessageSound);
    // The optional panels are used unchecked below, so the panel for m_mode must have been built.
    switch (m_mode) {
        case GAMEMODE_STAGE: m_ui->missionPopup->show(*m_solver); break;
        case GAMEMODE_ARCADE: m_ui->arcadeInfo->layer->setVisible(true); break;
        case GAMEMODE_MULTI:
            m_ui->matchIntro->layer->setVisible(true);
            m_ui->matchIntro->showCountdown(0);
            break;
    }
}

void PlayScene::showEndInfo(StageEndReason reason) {
    app().playSoundEffect(kMessageSound);
    switch (reason) {
        case StageEndReason::None: m_ui->endInfo.announce("game_result_clear"); break;
        case StageEndReason::NoMoveLeft: m_ui->endInfo.announce("game_result_nomove"); break;
        case StageEndReason::EndButton: m_ui->endInfo.announce("game_result_exitbtn"); break;
        case StageEndReason::OutOfMoves:
            // Running out of moves is the one reason that brings an offer instead of a banner. Its
            // price is worked out from the continues already noted for this play.
            m_ui->continueOffer.show(m_mode == GAMEMODE_ARCADE ? "arcade_result_fail" : "game_result_fail",
                                     continuePrice(m_solver->notes().continues));
            break;
    }
}

void PlayScene::showOppWaitEffect() {
    constexpr float kWaitSeconds = 5;
    m_ui->opponentWait->setVisible(true);
    scheduleOnce(&PlayScene::hideOppWaitEffect, kWaitSeconds);
}

void PlayScene::hideOppWaitEffect() {
    // Cancelling the timer matters when the layer is hidden early: a leftover five-second timer
    // would otherwise cut the next showing short.
    unschedule(&PlayScene::hideOppWaitEffect);
    m_ui->opponentWait->setVisible(false);
}

}  // namespace orb
