#pragma once

#include <string_view>

#include "engine/base/Json.h"
#include "play/records/GameData.h"

// What two games say to each other during a match: JSON objects named by their "cmd".
namespace orb {

enum class MatchMessage {
    Unknown,
    Ping,
    PingAck,
    /// "win" and "lose": the sender's match counts.
    SaveData,
    /// "lv": the index of the host's stage. Repeated until it is answered.
    Init,
    InitAck,
    /// "ki": 1 if it may be lost or overtaken; "ti": the number of the turn; "sc": the sender's score.
    TurnEnd,
    TurnEndAck,
    TimeOver,
    Pause,
    Resume,
    GiveUp,
    Retry,
    /// "result": the sender's MatchResult. EndWait asks for an End in return.
    End,
    EndWait,
};

enum class MatchResult { Lose, Win, Draw };

MatchMessage kindOfMessage(const JsonView& message);

/// Sends a message that is only its name.
void sendMatchMessage(MatchMessage kind);
void sendMsg_initGame(int stageIndex);
void sendMsg_TurnEnd(bool unreliable, int turn, int score);
/// `kind` is End or EndWait.
void sendMsg_GameEnd(MatchMessage kind, MultiResultKind result);
/// Tells the service, which tells the opponent.
void leaveMatch();

/// Orders two TurnEnd texts by their turns; true if either is not JSON.
bool CompareTickIncSort(std::string_view a, std::string_view b);

}  // namespace orb
