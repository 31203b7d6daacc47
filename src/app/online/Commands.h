#pragma once

#include <json/forwards.h>
#include <string_view>

namespace orb {

/// The "ver" of the lobby message.
inline constexpr int kMatchProtocolVersion = 1;

/// The "ret_code" of an answer or a reply.
inline constexpr const char* kSuccessCode = "0";
inline constexpr const char* kFailureCode = "1";
inline constexpr const char* kNoServiceCode = "50001";

/// Hands a command to the host's online-play service and returns its immediate answer; {"ret_code": "50001"} if there
/// is no service or no sense in the answer. What follows later reaches the VtPlayGameListeners.
Json::Value vtPlayGameMessage(const Json::Value& command);

/// Sends a command that is only its name, such as "leavematch".
void sendGameCommand(std::string_view name);
/// Sends a command with a "value".
void sendGameCommand(std::string_view name, const Json::Value& value);
/// Sends a message to the opponent's game, by "sndmsg" or, when it may be lost, by "sndmsgun".
void sendPeerMessage(const Json::Value& message, bool reliable = true);

}  // namespace orb
