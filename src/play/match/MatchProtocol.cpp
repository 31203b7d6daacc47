#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "board/StageSolver.h"
#include "play/PlayScene.h"
#include "play/PlayScreen.h"
#include "play/match/MatchMessages.h"
#include "play/panels/Prompts.h"

namespace orb {
namespace {

/// An honest opponent comes to the play within the loading layer's 60 s limit and its fade, and offers or answers
/// the stage at once.
constexpr float kLongestStartWait = 70;
/// An honest opponent ends its play no later than its own 60 s clock after mine, with a 20 s pause on the way and
/// time to spare.
constexpr float kLongestEndWait = 90;

}  // namespace

void PlayScene::onMessage(const std::string& text) {
    const std::optional<Json::Value> parsed = parseJson(text);
    if (!isMatch() || !app().m_playActive || !parsed) return;
    const JsonView message(*parsed);
    switch (kindOfMessage(message)) {
        case MatchMessage::Ping: sendMatchMessage(MatchMessage::PingAck); break;
        case MatchMessage::PingAck: checkPingAckMessage(); break;
        case MatchMessage::SaveData:
            m_game.m_opp.m_win = message["win"].asInt();
            m_game.m_opp.m_lose = message["lose"].asInt();
            break;
        case MatchMessage::Init: onMatchOffer(message["lv"].asInt()); break;
        case MatchMessage::InitAck: onMatchAccepted(); break;
        case MatchMessage::TurnEnd: onOpponentTurn(message); break;
        case MatchMessage::TimeOver: setTimeOver(); break;
        // No game sends it. An opponent may stop my play with it, but never my wait for its end, nor my result.
        case MatchMessage::Pause:
            if (isPlaying()) setPaues(true);
            break;
        case MatchMessage::Resume: setPaues(false); break;
        case MatchMessage::GiveUp: onOpponentGiveUp(); break;
        case MatchMessage::Retry: setOppRetry(); break;
        case MatchMessage::End: onOpponentEnd(false); break;
        case MatchMessage::EndWait: onOpponentEnd(true); break;
        case MatchMessage::TurnEndAck:
        case MatchMessage::Unknown: break;
    }
}

void PlayScene::awaitStart() {
    scheduleOnce(&PlayScene::giveUpOnStart, kLongestStartWait);
}

void PlayScene::giveUpOnStart() {
    if (m_game.m_playState != PlayState::New) return;
    m_linkLost = true;
    unschedule(&PlayScene::checkinitGameAckMessage);
    toast(localText("roomdisconnected"));
    OnClick_Stage_End();
}

void PlayScene::offerMatch() {
    showOppWaitEffect();
    if (!app().isMatchHost) return;
    sendMsg_initGame(m_stageIdx);
    schedule(&PlayScene::checkinitGameAckMessage, 1);
}

void PlayScene::checkinitGameAckMessage() {
    sendMsg_initGame(m_stageIdx);
    schedule(&PlayScene::checkinitGameAckMessage, 0.5f);
}

void PlayScene::onMatchOffer(int stage) {
    if (stage < 0 || stage >= app().m_onlineStageCount) return;
    const bool waiting = m_game.m_playState == PlayState::New;
    if (waiting) setBattleGame(stage);
    onMatchAccepted();
    if (waiting) sendMatchMessage(MatchMessage::InitAck);
}

void PlayScene::setBattleGame(int stage) {
    m_stageIdx = stage;
    restartGame();
    refresh_game_info(true, 0);
}

void PlayScene::onMatchAccepted() {
    unschedule(&PlayScene::checkinitGameAckMessage);
    unschedule(&PlayScene::giveUpOnStart);
    if (m_game.m_playState != PlayState::New) return;
    m_game.enter(PlayState::Ready);
    m_solver->notes().opponentScore = 0;
    m_turnsSent = m_lastOpponentTurn = 0;
}

void PlayScene::checkMultiEvent(bool unreliable, int score, std::string_view /*text*/) {
    if (isMatch()) sendMsg_TurnEnd(unreliable, ++m_turnsSent, score);
}

void PlayScene::onOpponentTurn(const JsonView& message) {
    const int delivery = message["ki"].asInt();
    const int turn = message["ti"].asInt();
    const bool current = delivery == 0 || (delivery == 1 && turn > m_lastOpponentTurn);
    if (!current) return;
    m_solver->notes().opponentScore = message["sc"].asInt();
    m_lastOpponentTurn = turn;
    refresh_game_info(true, 0);
    sendMatchMessage(MatchMessage::TurnEndAck);
}

void PlayScene::expirePlayClock() {
    m_game.m_me.m_elapsed = m_game.m_me.m_limit;
}

void PlayScene::setTimeOver() {
    if (!isMatch() || m_game.m_over || m_game.isMatchDecided()) return;
    const std::int64_t lead = m_solver->getScore() - m_solver->notes().opponentScore;
    m_solver->endGame(lead > 0, lead == 0);
}

void PlayScene::endMyMatchPlay() {
    m_game.enter(PlayState::AwaitingOpponent);
    m_game.gameEnd();
    // Sends the final score, which must arrive before the end does.
    m_solver->changeTurn();
    sendMsg_GameEnd(MatchMessage::EndWait, m_game.outcome());
    scheduleOnce(&PlayScene::giveUpOnOpponentEnd, kLongestEndWait);
}

void PlayScene::onOpponentEnd(bool reply) {
    if (m_game.m_playState != PlayState::AwaitingOpponent) return;
    decideByScores();
    if (reply) sendMsg_GameEnd(MatchMessage::End, m_game.outcome());
}

/// The last score that the opponent sent is all that its end would have added.
void PlayScene::giveUpOnOpponentEnd() {
    if (m_game.m_playState == PlayState::AwaitingOpponent) decideByScores();
}

void PlayScene::decideByScores() {
    unschedule(&PlayScene::giveUpOnOpponentEnd);
    hideEffectLayer();
    // Each side goes by the scores, not by the result that the other claims.
    const std::int64_t lead = m_solver->getScore() - m_solver->notes().opponentScore;
    m_game.setOutcome(lead > 0, lead == 0);
    m_game.enter(PlayState::MatchDecided);
}

void PlayScene::pingTick() {
    if (m_ping.notePing(app().m_nowMs)) {
        sendMatchMessage(MatchMessage::Ping);
    } else {
        unschedule(&PlayScene::pingTick);
        warn(makeQuestion(
            "pingerror", PromptPlace::Low, [this] { schedule(&PlayScene::pingTick, PingMonitor::kInterval); },
            [this] {
                m_linkLost = true;
                loadMenu();
            }));
    }
    m_ui->matchHud->ping->setTileIndex(m_ping.level());
}

void PlayScene::checkPingAckMessage() {
    m_ping.noteAnswer(app().m_nowMs);
    m_ui->matchHud->ping->setTileIndex(m_ping.level());
}

}  // namespace orb
