#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/host/HostCalls.h"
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

    /// Credits and saves the gold of one of kGoldPacks, and remembers the store's id of the purchase where there is
    /// one. False, with the record as it was, if the save failed.
    bool purchaseSuccess(int pack, std::int64_t purchase = 0) const;

private:
    void purchaseBuyTimer();
    /// Credits and confirms a purchase of one of kGoldPacks; false for any other product.
    bool settle(const PaymentRecord& payment) const;

    std::string m_category;
    std::function<void()> m_refresh;
    Timers m_timers;
};

}  // namespace orb
