/*
 * Keeps the state, result flags and clocks of one play. gameStart clears the result, and gameEnd
 * stops the clocks but leaves the result alone, so a match can settle it afterwards with
 * setOutcome.
 */
#include "play/records/GameData.h"

namespace orb {

void GameData::resetGameData() {
    m_playState = PlayState::New;
    m_win = m_draw = m_running = m_over = m_counted = false;
}

void GameData::gameStart() {
    m_oppGaveUp = m_myRetry = m_oppRetry = m_win = m_draw = m_over = false;
    m_running = true;
}

bool GameData::gameEnd() {
    m_ended = m_over = true;
    m_running = m_oppGaveUp = m_myRetry = m_oppRetry = false;
    m_me.initGameTime();
    m_opp.initGameTime();
    return m_win;
}

void GameData::enter(PlayState state) {
    m_playState = state;
    m_stateChanged = true;
}

void GameData::setOutcome(bool won, bool draw) {
    m_draw = draw;
    // A draw takes precedence: won and draw together give Draw, with m_win false.
    m_win = won && !draw;
}

MultiResultKind GameData::outcome() const {
    if (m_draw) return MultiResultKind::Draw;
    return m_win ? MultiResultKind::Win : MultiResultKind::Lose;
}

bool GameData::isMatchDecided() const {
    // A pause covers the real state, so a match paused after its decision still counts as decided.
    const PlayState state = m_playState == PlayState::Paused ? m_savedState : m_playState;
    return state == PlayState::MatchDecided || state == PlayState::MatchResultDue || state == PlayState::Result;
}

bool GameData::isFinished() const {
    return m_playState == PlayState::Ended || m_playState == PlayState::ResultDue || m_playState == PlayState::Result;
}

}  // namespace orb
