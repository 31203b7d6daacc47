#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Scheduler.h"

namespace orb {

/// Asks the store once a second for finished purchases and credits them. It stops when it has emptied the store's
/// queue.
class PaymentPoll {
public:
    /// `category` names the screen in analytics; `refresh` redraws its gold after every tick.
    PaymentPoll(std::string_view category, std::function<void()> refresh);

    void start();
    void stop();
    bool isRunning() const;

    /// Credits and saves the gold of one of kGoldPacks.
    void purchaseSuccess(int pack) const;

private:
    void purchaseBuyTimer();

    std::string m_category;
    std::function<void()> m_refresh;
    Timers m_timers;
};

}  // namespace orb
