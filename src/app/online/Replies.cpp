#include <algorithm>

#include "app/AppManager.h"
#include "app/Lasting.h"
#include "app/online/Commands.h"
#include "app/online/ReplyQueue.h"
#include "engine/base/Json.h"
#include "kit/util/Text.h"

namespace orb {
namespace {

/// Never destroyed, because a host's thread may still deliver while the process exits.
ReplyQueue& replies() {
    static Lasting<ReplyQueue> queue;
    return queue.value;
}

}  // namespace

void AppManager::setGameMessage(std::string text) {
    replies().push(std::move(text));
}

void AppManager::setRepliesAccepted(bool accepted) {
    replies().setOpen(accepted);
}

void AppManager::gameMessageTimer() {
    if (m_holdMessages) return;
    if (const auto reply = replies().take()) VtPlayGameMessageEnd(*reply);
}

void AppManager::VtPlayGameMessageEnd(std::string_view text) {
    using Listener = VtPlayGameListener;
    const Json::Value parsed = parseJson(text).value_or(Json::Value());
    const JsonView reply(parsed);
    const std::string command = vtutils::xstrlor(reply["cmd"].asString());
    const std::string code = reply["ret_code"].asString();
    const std::string message = reply["rmsg"].asString();
    const bool succeeded = code == kSuccessCode;
    const bool decided = succeeded || code == kFailureCode || code == kNoServiceCode;

    if (command == "googlelogin" && decided) {
        m_signedIn = succeeded;
        tellListeners(succeeded ? &Listener::onLoginSuccess : &Listener::onLoginFail);
    } else if (command == "googlelogout" && decided) {
        m_signedIn = !succeeded;
        tellListeners(succeeded ? &Listener::onLogoutSuccess : &Listener::onLogoutFail);
    } else if (command == "gcminviteed") {
        tellListeners(&Listener::onLoginInvited);
    } else if (command == "googleinviteed") {
        tellListeners(&Listener::onInvited);
    } else if (command == "onerror") {
        tellListeners([&](Listener& listener) { listener.onError(message); });
    } else if (command == "onmessage") {
        tellListeners([&](Listener& listener) { listener.onMessage(message); });
    } else if (command == "onsetdata") {
        tellListeners([&](Listener& listener) { listener.onSetData(message); });
    }
}

void AppManager::tellListeners(const std::function<void(VtPlayGameListener&)>& event) {
    for (VtPlayGameListener* listener : std::vector(m_gameListeners)) {
        const bool stillListening = std::ranges::find(m_gameListeners, listener) != m_gameListeners.end();
        if (stillListening) event(*listener);
    }
}

void AppManager::addVtPlayGameListener(VtPlayGameListener* listener) {
    m_gameListeners.push_back(listener);
}

void AppManager::removeVtPlayGameListener(VtPlayGameListener* listener) {
    std::erase(m_gameListeners, listener);
}

}  // namespace orb
