#include "shop/PaymentPoll.h"

#include <algorithm>
#include <optional>

#include "app/AppManager.h"
#include "app/config/GoldPacks.h"
#include "app/config/VarList.h"
#include "kit/util/Text.h"

namespace orb {
namespace {

constexpr float kPollInterval = 1;
constexpr int kPaid = 0;
/// The purchases that one tick looks through for one that it knows.
constexpr int kMostWaiting = 64;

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

bool PaymentPoll::purchaseSuccess(int pack, std::int64_t purchase) const {
    SaveData& record = saveData();
    const int gold = record.gold();
    const std::vector<std::int64_t> credited = record.getCreditedPurchases();
    record.addGold(std::max(vars().getShop_ItemCnt(pack), 0));
    if (purchase != 0) record.addCreditedPurchase(purchase);
    if (!app().saveSaveData()) {
        record.setAmount(WalletSlot::Gold, gold);
        record.setCreditedPurchases(credited);
        return false;
    }
    sendTrackerInfo(m_category, "GOLD", "BUY", kGoldPacks.at(pack).productId);
    app().syncSavedGameData();
    return true;
}

bool PaymentPoll::settle(const PaymentRecord& payment) const {
    const auto pack = findPack(payment.productId);
    if (!pack) return false;
    // The store forgets what is confirmed, so the gold must be on disk first. A purchase that a save holds already,
    // as after a kill before the confirmation, is only confirmed; one whose save failed stays with the store for a
    // later tick.
    if (payment.state != kPaid || saveData().isCredited(payment.id) || purchaseSuccess(*pack, payment.id)) {
        confirmPayment(static_cast<int>(payment.id));
    }
    return true;
}

void PaymentPoll::purchaseBuyTimer() {
    if (PaymentRecord payment = getPayment(); payment.id != 0) {
        // An unknown product stays with the store, for a version of the game that knows it, and the purchases after
        // it are settled all the same.
        for (int index = 1; payment.id != 0 && !settle(payment) && index < kMostWaiting; ++index) {
            payment = getPaymentAt(index);
        }
        if (getPayment().id == 0) stop();
    }
    m_refresh();
}

}  // namespace orb
