#pragma once

#include <string>

namespace orb {

/// Receives the events of the online-play service, on the main thread.
class VtPlayGameListener {
public:
    virtual void onLoginSuccess() {}
    virtual void onLoginFail() {}
    virtual void onLogoutSuccess() {}
    virtual void onLogoutFail() {}
    virtual void onLoginInvited() {}
    virtual void onInvited() {}
    virtual void onError(const std::string& /*error*/) {}
    /// What the opponent's game sent: JSON, if the opponent is honest.
    virtual void onMessage(const std::string& /*message*/) {}
    /// A room event: a JSON object named by its "setdatacom".
    virtual void onSetData(const std::string& /*event*/) {}

protected:
    ~VtPlayGameListener() = default;
};

}  // namespace orb
