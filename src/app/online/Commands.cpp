#include "app/online/Commands.h"

#include "app/host/HostCalls.h"
#include "engine/base/Json.h"
#include "engine/host/HostBridge.h"

namespace orb {
namespace {

Json::Value makeCommand(std::string_view name) {
    Json::Value command;
    command["cmd"] = std::string(name);
    return command;
}

}  // namespace

Json::Value vtPlayGameMessage(const Json::Value& command) {
    const HostMethod method{kAppActivityClass, "vtPlayGameMessage", "(Ljava/lang/String;)Ljava/lang/String;"};
    if (auto answer = parseJson(callHost<std::string>(method, toStyledJson(command)))) return std::move(*answer);
    Json::Value failure;
    failure["ret_code"] = kNoServiceCode;
    return failure;
}

void sendGameCommand(std::string_view name) {
    vtPlayGameMessage(makeCommand(name));
}

void sendGameCommand(std::string_view name, const Json::Value& value) {
    Json::Value command = makeCommand(name);
    command["value"] = value;
    vtPlayGameMessage(command);
}

void sendPeerMessage(const Json::Value& message, bool reliable) {
    Json::Value command = makeCommand(reliable ? "sndmsg" : "sndmsgun");
    command["rmsg"] = toStyledJson(message);
    vtPlayGameMessage(command);
}

}  // namespace orb
