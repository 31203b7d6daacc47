/*
 * Packs results as JSON and passes them to the game's message callback. A room event is an
 * "onsetdata" reply whose "rmsg" is itself JSON text, so it is encoded twice.
 */
#include "desktop/host/Replies.h"

#include "app/online/Commands.h"
#include "engine/base/Json.h"
#include "shell/NativeMethods.h"

namespace orb {

void reply(std::string_view command, std::string_view message) {
    Json::Value reply;
    reply["cmd"] = std::string(command);
    reply["ret_code"] = kSuccessCode;
    reply["rmsg"] = std::string(message);
    NativeVtPlayGameMessageEnd(toCompactJson(reply));
}

void replyRoomEvent(std::string_view name, Json::Value members) {
    members["setdatacom"] = std::string(name);
    reply("onsetdata", toCompactJson(members));
}

}  // namespace orb
