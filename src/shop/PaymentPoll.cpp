#include "shop/PaymentPoll.h"

#include <algorithm>
#include <optional>

#include "app/AppManager.h"
#include "app/config/GoldPacks.h"
#include "app/config/VarList.h"
#include "app/host/HostCalls.h"
#include "kit/util/Text.h"

namespace orb {
namespace {

constexpr float kPollInterval = 1;
constexpr int kPaid = 0;

std::optional<int> findPack(std::string_view productId) {
    for (int pack = 0; pack < std::ssize(kGoldPacks); ++pack) {
        if (vtutils::iequals(kGoldPacks[pack].productId, productId)) return pack;
    }
    return std::nullopt;
}

}  // namespace

PaymentPoll::PaymentPoll(std::string_view category, std::function<void()> refresh)
    : m_category(category), m_refresh(std::move(refresh)) {}

void PaymentPoll::start() {
    if (!isRunning()) m_timers.schedule(this, &PaymentPoll::purchaseBuyTimer, kPollInterval);
}

void PaymentPoll::stop() {
    m_timers.unscheduleAll();
}

bool PaymentPoll::isRunning() const {
    return m_timers.isScheduled(&PaymentPoll::purchaseBuyTimer);
}

void PaymentPoll::purchaseSuccess(int pack) const {
    sendTrackerInfo(m_category, "GOLD", "BUY", kGoldPacks.at(pack).productId);
    saveData().addGold(std::max(vars().getShop_ItemCnt(pack), 0));
    app().saveAndSync();
}

void PaymentPoll::purchaseBuyTimer() {
    if (const PaymentRecord payment = getPayment(); payment.id != 0) {
        // An unknown product stays with the store, for a version of the game that knows it.
        if (const auto pack = findPack(payment.productId)) {
            // The store forgets what is confirmed, so the gold must be on disk first.
            if (payment.state == kPaid) purchaseSuccess(*pack);
            confirmPayment(static_cast<int>(payment.id));
        }
        if (getPayment().id == 0) stop();
    }
    m_refresh();
}

}  // namespace orb
