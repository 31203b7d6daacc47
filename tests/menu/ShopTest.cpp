/*
 * Runs the shop against a simulated store that keeps a finished purchase until the game confirms
 * it. The menu polls for purchases, credits the gold, saves, and then confirms, and the tests
 * check that order as well as the totals. The store sits in front of the recording host, so calls
 * are still recorded while the payment answers come from its queue. Gold starts at 70, and the
 * shop is already open when a test body begins.
 */
#include <gmock/gmock.h>
#include <deque>

#include <fmt/format.h>

#include "app/config/VarList.h"
#include "menu/MenuTest.h"

namespace orb {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr std::string_view kShopButton = "menu/btn_shop.webp";
constexpr std::string_view kBoard = "shop/shop_board.webp";

/// Keeps finished purchases until they are confirmed, and passes every call on.
struct Store final : HostBridge {
    // Installs itself as the bridge for its own lifetime. The wrapped host must outlive it,
    // because the destructor puts that host back.
    explicit Store(HostBridge& next) : next(next) { setHostBridge(this); }
    ~Store() override { setHostBridge(&next); }

    HostValue call(const HostMethod& method, std::span<const HostValue> arguments) override {
        // Forwarded before anything else, so the recording host sees payment calls too and
        // countCalls works on them.
        const HostValue answer = next.call(method, arguments);
        if (method.name == "getPayment") return waiting(0);
        if (method.name == "getPaymentAt") return waiting(std::get<std::int32_t>(arguments[0]));
        if (method.name == "confirmPayment") {
            // The stored save is captured at the moment of confirmation. Gold that was credited
            // but not yet saved would be missing from it.
            savedAtConfirmation = app().loadSaveDataIndex(app().m_saveSlot);
            // The bar belongs to the prefix: without it, confirming purchase 1 would also erase
            // purchase 10.
            const std::string id = fmt::format("{}|", std::get<std::int32_t>(arguments[0]));
            std::erase_if(finished, [&id](const std::string& purchase) { return purchase.starts_with(id); });
        }
        return answer;
    }

    // An index past the end gives an empty string, so reading on after the last purchase is
    // harmless.
    std::string waiting(std::size_t index) const { return index < finished.size() ? finished[index] : ""; }

    // Numbers start at 1, so the first sale of orbisle_golds_2000 reads
    // "1||orbisle_golds_2000|0|0".
    void finish(std::string_view product, int status = 0) {
        finished.push_back(fmt::format("{}||{}|{}|0", ++lastId, product, status));
    }

    HostBridge& next;
    std::deque<std::string> finished;
    std::string savedAtConfirmation;
    int lastId = 0;
};

class Shop : public MenuTest {
protected:
    // m_store is a member and is constructed before this body, so the menu is launched with the
    // store already in place.
    Shop() {
        launchMenu([] { saveData().setAmount(WalletSlot::Gold, 70); });
        tapOn(kShopButton);
    }

    Store m_store{m_host};
};

TEST_F(Shop, APackIsCreditedOnceAndSavedBeforeItIsConfirmed) {
    tapOn("shop/shop_cash2.webp");
    const auto purchase = std::ranges::find(m_host.calls, "purchase", &RecordingHost::Call::method);
    ASSERT_NE(purchase, m_host.calls.end());
    EXPECT_EQ(purchase->arguments, (std::vector<HostValue>{"", "orbisle_golds_10000", 10000}));

    // The product comes back in different letter case than it was ordered in and must still match.
    // The long wait spans several polls, in which 70 + 1100 may be reached but not passed.
    m_store.finish("ORBISLE_golds_10000");
    wait(5);
    EXPECT_EQ(saveData().gold(), 1170);
    EXPECT_EQ(std::ranges::count(texts(), "1170"), 2) << "in the shop and in the menu";

    SaveData saved(app());
    ASSERT_TRUE(saved.setfromJsonString(m_store.savedAtConfirmation));
    EXPECT_EQ(saved.gold(), 1170);
}

TEST_F(Shop, WaitingPurchasesAreSettledInTurnAndThenThePollStops) {
    m_store.finish("orbisle_golds_2000");
    // Status 1 earns nothing but is still confirmed, so it leaves the queue. The other two packs
    // add 700 to the 70.
    m_store.finish("orbisle_golds_100000", 1);
    m_store.finish("orbisle_golds_5000");
    wait(4);
    EXPECT_EQ(saveData().gold(), 770);
    EXPECT_TRUE(m_store.finished.empty());

    // With the queue empty, three further seconds must not bring one more query.
    const int reads = countCalls("getPayment");
    wait(3);
    EXPECT_EQ(countCalls("getPayment"), reads);
}

TEST_F(Shop, AnUnknownProductStaysUnconfirmedAndThosePastItAreCredited) {
    // This purchase stays at the front for good, so asking for the first one alone would never
    // reach the rest. The known packs behind it must be found by index.
    m_store.finish("orbisle_golds_1");
    m_store.finish("orbisle_golds_2000");
    m_store.finish("orbisle_gems_7");
    m_store.finish("orbisle_golds_5000");
    wait(3);
    EXPECT_EQ(saveData().gold(), 770);
    EXPECT_THAT(m_store.finished, ElementsAre(StartsWith("1||orbisle_golds_1|"), StartsWith("3||orbisle_gems_7|")));
    EXPECT_TRUE(reads("770"));
}

TEST_F(Shop, ASecondPurchaseThatFinishesAfterClosingIsCredited) {
    m_store.finish("orbisle_golds_2000");
    wait(2);
    tapOn("shop/shop_cash1.webp");
    back();
    ASSERT_FALSE(shows(kBoard));
    // The shop is closed by now and an earlier purchase has already been settled, yet this one
    // must still be picked up and shown in the menu.
    m_store.finish("orbisle_golds_5000");
    wait(2);
    EXPECT_TRUE(reads("770"));
}

TEST_F(Shop, ShowsPricesThatArriveWhileItIsOpen) {
    EXPECT_TRUE(reads("BUY"));
    app().setItemPriceData(R"({"orbisle_golds_2000": "1,99 €"})");
    wait(0.2f);
    EXPECT_TRUE(reads("1,99 €"));
}

TEST_F(Shop, FreezesTheMenuWhileOpenAndGoesWithIt) {
    const Node* badge = pictures("menu/ui_spin_free.webp").at(0);
    // Compares the badge's scale 0.1 s apart; the fixture has opened the shop, so the first answer
    // must be no.
    const auto pulses = [badge] {
        const float before = badge->getScaleX();
        wait(0.1f);
        return badge->getScaleX() != before;
    };
    EXPECT_FALSE(pulses());
    tapOn("common/btn_close.webp");
    EXPECT_TRUE(pulses());

    tapOn(kShopButton);
    const RefPtr<Node> shop = pictures(kBoard).at(0)->getParent();
    director().closeScenes();
    // The test's own reference must be the last one. A higher count would mean that something
    // still holds the closed shop.
    EXPECT_EQ(shop->getReferenceCount(), 1);
}

}  // namespace
}  // namespace orb
