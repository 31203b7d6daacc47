#pragma once

#include <functional>

#include "desktop/GameOptions.h"
#include "desktop/host/OnlineService.h"
#include "engine/base/StringMap.h"
#include "engine/host/HostBridge.h"

namespace orb {

/// The host's services as far as a desktop has them. Ads, analytics, push topics and vibration are missing methods.
/// It is the engine's host bridge for as long as it lives.
class DesktopHost final : public HostBridge {
public:
    explicit DesktopHost(GameOptions options);
    ~DesktopHost() override;

    /// Once the game has launched.
    void start();
    HostValue call(const HostMethod& method, std::span<const HostValue> arguments) override;

    const Toasts& toasts() const { return m_toasts; }
    MatchRoom& matchRoom() { return m_online.room(); }

private:
    using Arguments = std::span<const HostValue>;
    using Method = std::function<HostValue(Arguments)>;

    template <class Function>
    void offer(std::initializer_list<const char*> names, Function function);
    void offerDevice();
    void offerPages();
    void offerStore();
    void offerVideo();

    void openPage(const std::string& url);
    std::string answerCommand(const std::string& command);

    GameOptions m_options;
    Profile m_profile;
    Toasts m_toasts;
    OnlineService m_online;
    /// By name alone: no two of the host's classes share one.
    StringMap<Method> m_methods;
    Timers m_timers;
};

}  // namespace orb
