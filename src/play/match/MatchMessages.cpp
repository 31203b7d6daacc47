/*
 * Turns match events into small JSON messages and recognises the ones that come in. Each kind is a
 * position in a table of names, used in both directions, so the table and the enum must change
 * together. Most senders start with messageOf and add their own fields.
 */
#include "play/match/MatchMessages.h"

#include <algorithm>
#include <array>

#include "app/online/Commands.h"
#include "kit/util/Text.h"

namespace orb {
namespace {

/// By MatchMessage.
constexpr std::array kNames{"",         "ping",    "pingack",   "sendsavedata", "mg_int",
                            "mg_int_a", "mg_trnd", "mg_trnd_a", "mg_tmovr",     "mg_pas",
                            "mg_res",   "mg_gvup", "mg_rty",    "mg_end",       "mg_end_w"};
/// By MultiResultKind.
constexpr std::array kResults{MatchResult::Win, MatchResult::Draw, MatchResult::Lose};

Json::Value messageOf(MatchMessage kind) {
    Json::Value message;
    message["cmd"] = kNames[static_cast<std::size_t>(kind)];
    return message;
}

}  // namespace

// Letter case is ignored, so "MG_END" is End too. A name that isn't in the table gives Unknown.
MatchMessage kindOfMessage(const JsonView& message) {
    const std::string command = message["cmd"].asString();
    const auto found = std::ranges::find_if(kNames, [&](const char* name) { return vtutils::iequals(name, command); });
    return found == kNames.end() ? MatchMessage::Unknown : static_cast<MatchMessage>(found - kNames.begin());
}

void sendMatchMessage(MatchMessage kind) {
    sendPeerMessage(messageOf(kind));
}

void sendMsg_initGame(int stageIndex) {
    Json::Value message = messageOf(MatchMessage::Init);
    message["lv"] = stageIndex;
    sendPeerMessage(message);
}

void sendMsg_TurnEnd(bool unreliable, int turn, int score) {
    Json::Value message = messageOf(MatchMessage::TurnEnd);
    message["ki"] = unreliable ? 1 : 0;
    message["ti"] = turn;
    message["sc"] = score;
    // The flag goes in twice: as "ki" for the receiver and, reversed, as the choice of delivery.
    // An unreliable turn 7 with score 300 carries "ki" 1, "ti" 7 and "sc" 300.
    sendPeerMessage(message, !unreliable);
}

void sendMsg_GameEnd(MatchMessage kind, MultiResultKind result) {
    Json::Value message = messageOf(kind);
    // The numbers sent follow MatchResult, not MultiResultKind, whose order differs: a win goes
    // out as 1, a draw as 2 and a defeat as 0.
    message["result"] = static_cast<int>(kResults[static_cast<std::size_t>(result)]);
    sendPeerMessage(message);
}

void leaveMatch() {
    sendGameCommand("leavematch");
}

bool CompareTickIncSort(std::string_view a, std::string_view b) {
    const std::optional<Json::Value> first = parseJson(a);
    const std::optional<Json::Value> second = parseJson(b);
    // Turns are compared as numbers, so 9 comes before 10, and equal turns give false.
    return !first || !second || JsonView(*first)["ti"].asInt() < JsonView(*second)["ti"].asInt();
}

}  // namespace orb
