/*
 * Ends a match, counts its result and arranges a rematch. A result can come from normal play, from
 * either side giving up or from leaving, and all of these meet in countMatch, which lets only the
 * first through. A rematch needs both players' wishes and a finished play, in whatever order they
 * arrive.
 */
#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "play/PlayScene.h"
#include "play/match/MatchMessages.h"
#include "play/panels/Prompts.h"
#include "play/results/Reports.h"
#include "play/results/ResultFrame.h"

namespace orb {
namespace {

void addToCounts(PlayerDataInfo& player, MultiResultKind result) {
    switch (result) {
        case MultiResultKind::Win: ++player.m_win; break;
        case MultiResultKind::Draw: ++player.m_draw; break;
        case MultiResultKind::Lose: ++player.m_lose; break;
    }
}

void addToCounts(SaveData& save, MultiResultKind result) {
    switch (result) {
        case MultiResultKind::Win: save.setWin(save.getWin() + 1); break;
        case MultiResultKind::Draw: save.setDraw(save.getDraw() + 1); break;
        case MultiResultKind::Lose: save.setLose(save.getLose() + 1); break;
    }
}

}  // namespace

// Ends the play before its time, setting the outcome before the state that announces the decision
// is entered.
void PlayScene::decideEarly(bool won) {
    stopGame();
    m_game.gameEnd();
    m_game.setOutcome(won, false);
    m_game.enter(PlayState::MatchDecided);
}

void PlayScene::setMyGiveup() {
    decideEarly(false);
    sendMatchMessage(MatchMessage::GiveUp);
}

void PlayScene::onOpponentGiveUp() {
    if (m_game.m_over) {
        // The play here has ended but its result is still open, so the opponent's leaving makes it
        // a win. If it was decided already, that result stands.
        if (!m_game.isMatchDecided()) countMatch(MultiResultKind::Win);
        loadMenu();
    } else {
        decideEarly(true);
    }
    m_game.m_oppGaveUp = true;
}

void PlayScene::showMatchResult() {
    const MultiResultKind result = m_game.outcome();
    unschedule(&PlayScene::changeGameSt);
    m_game.m_playState = PlayState::Result;
    m_game.m_stateChanged = false;
    showEffectLayer(EFFECT_MULTIRESULT, static_cast<int>(result));
    countMatch(result);
    app().playSoundEffect(result == MultiResultKind::Win ? kSuccessSound : kFailureSound);
    if (!m_oppOut) app().sendMyWinLose();
}

void PlayScene::countMatch(MultiResultKind result) {
    // The flag is set on the first call, so later ones, such as leaving after the result was
    // shown, change nothing.
    if (std::exchange(m_game.m_counted, true)) return;
    // The same result goes into three records: the save, the player's own info and the player data
    // of this game.
    addToCounts(saveData(), result);
    addToCounts(app().m_myInfo, result);
    addToCounts(m_game.m_me, result);
    app().saveSaveData();
    if (result != MultiResultKind::Win) return;
    reports::sendLeaderBoardScore_MultiWin();
    reports::sendMultiAchievement();
    reports::sendMultiWinProgressAchievement();
}

void PlayScene::countAbandonedMatch() {
    // Nothing counts if the match neither runs nor has ended, or if the link broke before a
    // decision. Otherwise leaving an undecided match is a defeat.
    if ((!m_game.m_running && !m_game.m_over) || (m_linkLost && !m_game.isMatchDecided())) return;
    countMatch(m_game.isMatchDecided() ? m_game.outcome() : MultiResultKind::Lose);
}

void PlayScene::mulit_result_goRetry() {
    hideMidAd();
    // The exchange makes a second tap harmless: only the first sends the wish and shows the
    // waiting effect.
    if (!isMatch() || std::exchange(m_game.m_myRetry, true)) return;
    showOppWaitEffect();
    sendMatchMessage(MatchMessage::Retry);
    toast("Wait for other players.");
    // The opponent may have asked already, in which case this check restarts the game at once.
    setOppRetryCheckTimer();
}

void PlayScene::multi_result_goMenu() {
    hideMidAd();
    loadMenu();
}

void PlayScene::setOppRetry() {
    constexpr float kCheckInterval = 0.1f;
    if (std::exchange(m_game.m_oppRetry, true)) return;
    if (!m_game.m_over) {
        // The opponent can be done while this side still plays. The wish is then checked every 0.1
        // seconds until the play is over and the player agrees too.
        schedule(&PlayScene::setOppRetryCheckTimer, kCheckInterval);
    } else if (m_game.m_myRetry) {
        setOppRetryCheckTimer();
    } else {
        warn(makeQuestion(
            "multi_retry_quest", PromptPlace::Center, [this] { mulit_result_goRetry(); },
            [this] { multi_result_goMenu(); }));
    }
}

void PlayScene::setOppRetryCheckTimer() {
    // Either side may be the last to agree, so each path calls this and it acts only when all
    // three hold.
    if (!m_game.m_over || !m_game.m_myRetry || !m_game.m_oppRetry) return;
    unschedule(&PlayScene::setOppRetryCheckTimer);
    restartGame();
}

}  // namespace orb
