#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "desktop/host/DesktopHost.h"
#include "e2e/GameTest.h"
#include "support/OnScreen.h"

namespace orb {
namespace {

constexpr std::string_view kShopButton = "menu/btn_shop.webp";
/// 1100 gold.
constexpr std::string_view kPack = "shop/shop_cash2.webp";

/// Ends the process the moment the game calls a method of the store with a purchase waiting, as a kill would.
class KillAt final : public HostBridge {
public:
    KillAt(HostBridge& host, std::string_view method) : m_host(host), m_method(method) { setHostBridge(this); }
    ~KillAt() override { setHostBridge(&m_host); }

    HostValue call(const HostMethod& method, std::span<const HostValue> arguments) override {
        if (method.name == m_method && method.name == "confirmPayment") raise(SIGKILL);
        HostValue answer = m_host.call(method, arguments);
        if (method.name == m_method && answer != HostValue(std::string())) raise(SIGKILL);
        return answer;
    }

private:
    HostBridge& m_host;
    std::string_view m_method;
};

/// The disk takes no file past so many bytes, as a nearly full one does: a write beyond fails.
class DiskLimit {
public:
    explicit DiskLimit(rlim_t bytes) : m_signal(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limit{bytes, m_before.rlim_max};
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~DiskLimit() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        signal(SIGXFSZ, m_signal);
    }

private:
    sighandler_t m_signal;
    rlimit m_before{};
};

class Purchases : public GameTest {
protected:
    void openShop() {
        ASSERT_TRUE(launch().untilMenu());
        tapOn(kShopButton);
    }

    /// Buys the pack in a game of its own process, which is killed as it calls `method` of the store.
    void buyAndKillAt(std::string_view method) {
        const pid_t child = fork();
        if (child == 0) {
            openShop();
            const KillAt kill(game().host(), method);
            tapOn(kPack, 5);
            _exit(EXIT_FAILURE);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended with " << status;
    }

    /// The gold once the shop has had the time to settle what the store holds; the store must then hold nothing.
    int goldAfterTheShopSettles() {
        openShop();
        game().wait(3);
        EXPECT_EQ(getPayment().id, 0);
        return state("gold");
    }
};

TEST_F(Purchases, AKilledPurchaseIsCreditedOnceWhereverTheKillFalls) {
    // Killed before the gold is saved, and between the save and the confirmation.
    for (const char* method : {"getPayment", "confirmPayment"}) {
        SCOPED_TRACE(method);
        const TempFolder data;
        m_options.game.data = data.path();
        ASSERT_NO_FATAL_FAILURE(buyAndKillAt(method));
        EXPECT_EQ(goldAfterTheShopSettles(), 1200);
        EXPECT_EQ(goldAfterTheShopSettles(), 1200);

        // The store's next purchase has an id of its own, so it is not taken for the one already credited.
        tapOn(kPack, 3);
        EXPECT_EQ(goldAfterTheShopSettles(), 2300);
        m_game.reset();
    }
}

TEST_F(Purchases, OnAFullDiskAPurchaseStaysWithTheStoreUntilASaveHoldsIt) {
    openShop();
    tapOn("shop/shop_cash1.webp", 0);
    {
        const DiskLimit nearlyFull(4096);
        game().wait(3);
        EXPECT_EQ(state("gold"), 100);
        EXPECT_TRUE(reads("100"));
        EXPECT_NE(getPayment().id, 0);
    }
    launch();
    EXPECT_EQ(state("gold"), 100);
    EXPECT_EQ(goldAfterTheShopSettles(), 600);
    launch();
    EXPECT_EQ(state("gold"), 600);
}

}  // namespace
}  // namespace orb
