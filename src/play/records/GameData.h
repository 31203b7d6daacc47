#pragma once

#include "play/records/PlayerGameInfo.h"

namespace orb {

/// A stage or arcade play runs New, Start, Starting, Playing, Ended, ResultDue, Result. A match runs New, Ready, Start,
/// Starting, Playing, AwaitingOpponent, MatchDecided, MatchResultDue, Result.
enum class PlayState {
    New = 0,
    Ready = 2,
    Start = 3,
    Starting = 4,
    Playing = 5,
    Paused = 6,
    AwaitingOpponent = 8,
    MatchDecided = 9,
    Ended = 10,
    MatchResultDue = 12,
    ResultDue = 13,
    Result = 14,
};

/// Seen from this player.
enum class MultiResultKind { Win, Draw, Lose };

/// The record of the play under way.
struct GameData {
    /// Back to a new play. The players, the rematch wishes, m_ended and m_stateChanged stay.
    void resetGameData();
    void gameStart();
    /// Stops both clocks and says whether the play was won.
    bool gameEnd();

    /// Changes the state and asks for the machine's step in it.
    void enter(PlayState state);
    void setOutcome(bool won, bool draw);
    MultiResultKind outcome() const;
    bool isMatchDecided() const;
    /// A stage or arcade play has reached its result, or is on the way there.
    bool isFinished() const;

    PlayerGameInfo m_me;
    /// The computer, outside a match.
    PlayerGameInfo m_opp;
    bool m_stateChanged = false;
    PlayState m_playState = PlayState::New;
    /// What a pause returns to.
    PlayState m_savedState = PlayState::New;
    int m_turnSeat = 0;
    /// Some play of this scene has ended.
    bool m_ended = false;
    bool m_win = false;
    bool m_draw = false;
    bool m_running = false;
    /// Ended, given up or left.
    bool m_over = false;
    /// The match is in the player's wins, draws or losses.
    bool m_counted = false;
    bool m_oppGaveUp = false;
    bool m_myRetry = false;
    bool m_oppRetry = false;
    bool m_invitedInPlay = false;
};

}  // namespace orb
