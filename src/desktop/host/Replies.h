#pragma once

#include <json/value.h>
#include <string>
#include <string_view>

namespace orb {

/// Queues a successful reply of the online-play service for the game.
void reply(std::string_view command, std::string_view message = {});
/// Queues a room event with its further members.
void replyRoomEvent(std::string_view name, Json::Value members = {});

}  // namespace orb
