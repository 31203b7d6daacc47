/*
 * Checks the popups that greet the player on entering the menu, the count of login days, and the
 * gifts and coupons that a reward server grants. Entry popups depend on stored state, so each of
 * those tests prepares it before the menu is built and then closes one popup to reach the next.
 * The reward tests talk to a local server: a helper sets the answer and sends the request, and
 * finishRequests lets the reply take effect. That split lets a test act between request and reply.
 */
#include "app/config/Settings.h"
#include "engine/input/Input.h"
#include "menu/MenuTest.h"
#include "services/promotion/CrossManager.h"
#include "support/LoopbackServer.h"

namespace orb {
namespace {

constexpr std::string_view kOk = "common/btn_ok.webp";
constexpr std::string_view kTreasure = "menu/box0.webp";
constexpr std::string_view kPromotionClose = "common/cross_close.png";

// Adds promotion entries to the menu fixture. The list is a singleton, and the picture files lie
// in the test's data storage.
class EntryPopups : public MenuTest {
protected:
    /// Only the pictures named in `present` have been downloaded.
    void promote(const std::vector<std::string>& apps, const std::vector<std::string>& present) {
        CrossManager& list = *CrossManager::getInstance();
        for (int entry = 0; const std::string& name : apps) {
            list.setCrossUrl(entry, "http://example.invalid/" + name + ".png");
            // The index advances here, after both setters have used it, so the picture and the
            // package of one app share an entry.
            list.setCrossPackage(entry++, name);
        }
        list.setCrossCnt(static_cast<int>(apps.size()));
        list.setCrossOn(true);
        // A tiny but valid picture stands for a finished download. A name left out of `present`
        // gets no file from this call, though one written by an earlier call stays.
        for (const std::string& name : present)
            m_data.write(name + ".png", encodePng(solidImage(40, 20, {9, 9, 9, 255})));
    }
};

TEST_F(EntryPopups, DuePopupsFollowOneAnotherOnce) {
    launchMenu([this] {
        // A play count of 10 lets the promotion appear at this launch; a first launch shows none,
        // as the next test checks.
        app().setPlayCnt(10);
        // Two of the three entries cannot be shown: one has no file and one holds bytes that are
        // no picture. Both must be passed over, not block the third.
        promote({"missing", "damaged", "shown"}, {"shown"});
        m_data.write("damaged.png", "no picture");
        saveData().setAmount(WalletSlot::Gold, 20);
        saveData().setNotiGiftCnt(1, 500);
        reachStage(20);
        saveData().setEventStartRate(100);
    });
    EXPECT_EQ(placeOf("shown.png"), Vec2(360, 640));
    tapOn(kPromotionClose);
    EXPECT_TRUE(reads("500 Gold!! \n " + localText("giftreceived")));
    // The gift is credited by the time its message shows, before OK is tapped: 20 + 500 = 520.
    EXPECT_EQ(saveData().gold(), 520);
    tapOn(kOk);
    EXPECT_TRUE(reads(localText("savedask")));
    tapOn("common/btn_yes.webp");
    EXPECT_THAT(takeCommands(), testing::Contains("googlelogin"));
    EXPECT_TRUE(shows(kTreasure));
    back();
    EXPECT_FALSE(shows(kTreasure));
    EXPECT_EQ(CrossManager::getInstance()->getCrossCnt(), 0);

    // A day later the treasure event is still on, yet no popup may return, and the gold stays at
    // 520, so the gift was not paid twice.
    launchMenu([] {}, kNoon + 24 * kHour);
    EXPECT_TRUE(saveData().getEventOn());
    EXPECT_FALSE(m_menu->isUpLayerExistAndModal() || shows(kTreasure));
    EXPECT_TRUE(reads("520"));
}

TEST_F(EntryPopups, ATappedPromotionOpensItsStorePageAndTheNextWaitsForTheReturn) {
    launchMenu([this] { promote({"first", "second"}, {"first", "second"}); });
    EXPECT_FALSE(shows(kPromotionClose)) << "never on the first launch";

    // No picture is written this time; those of the first launch are still in storage and are
    // enough.
    launchMenu([this] { promote({"first", "second"}, {}); });
    tapOn("first.png");
    // The projection compares the method name of each recorded call. The iterator must be checked
    // against the end before its arguments are read.
    const auto opened = std::ranges::find(m_host.calls, "cross_goMarketApp", &RecordingHost::Call::method);
    ASSERT_NE(opened, m_host.calls.end());
    EXPECT_EQ(opened->arguments, (std::vector<HostValue>{4, "first"}));
    EXPECT_FALSE(shows(kPromotionClose));

    // Coming back from the store page is what brings up the next promotion, so the analytics read
    // show, click, show.
    m_menu->onResume();
    EXPECT_TRUE(shows("second.png"));
    EXPECT_THAT(m_host.texts("sendAnalytics"),
                testing::ElementsAre("show_noti_cross", "click_noti_cross", "show_noti_cross"));
}

TEST_F(EntryPopups, ALoginDayIsCountedByTheFirstMenuOfANewDay) {
    const auto marked = [](int day) { return saveInfo().getAppData(SaveInfoGroup::Attendance, day) == 1; };
    launchMenu([] { saveInfo().setLoginDays(0); });
    saveInfo().setLoginDays(27);
    // The clock is in milliseconds. A new day alone does not count: this menu belongs to the same
    // launch, so the total stays 27.
    app().m_nowMs += 24 * kHour * 1000;
    openMenu();
    EXPECT_EQ(saveInfo().loginDays(), 27);

    // This launch makes it 28 days, which marks the last slot, index 27. The 29th day starts a new
    // round: slot 0 is marked and slot 27 is clear again.
    launchMenu([] {}, kNoon + 24 * kHour);
    EXPECT_TRUE(marked(0) && marked(27));
    launchMenu([] {}, kNoon + 48 * kHour);
    EXPECT_EQ(saveInfo().loginDays(), 29);
    EXPECT_TRUE(marked(0) && !marked(27));
}

class Rewards : public MenuTest {
protected:
    // The server is a member, so it is constructed before this body runs and its port is known.
    // The setting has to be in place before the menu is built.
    Rewards() {
        launchMenu([this] {
            saveData().setAmount(WalletSlot::Gold, 1000);
            settings().rewardServer = {"127.0.0.1", m_server.port()};
        });
    }

    // Opens the option panel only when it is not already showing, so calls can follow one another
    // whatever the last answer left on screen. The reply is left for finishRequests.
    void knock(const std::string& answer, int status = 200) {
        m_server.serve("/VantorpGameData/GameReward.aspx", answer, status);
        if (!shows("menu/slide.webp")) tapOn("menu/menu_option.webp");
        tap(placeOf("menu/slide_reward.webp"));
    }

    // Enter ends the typing before OK is touched. Nothing here waits for the reply, so the caller
    // may still close the menu first.
    void sendCoupon(const std::string& answer) {
        m_server.serve("/VantorpGameData/CouponCheck.aspx", answer);
        m_menu->onClick_Coupon();
        tapOn("common/userid.webp");
        input().textTyped("SUMMER27");
        input().keyPressed(KeyCode::Enter);
        input().keyReleased(KeyCode::Enter);
        const Vec2 ok = placeOf(kOk);
        input().touchBegan(ok);
        input().touchEnded(ok);
    }

    LoopbackServer m_server;
};

TEST_F(Rewards, TheGiftDoorShowsWhatTheServerGrants) {
    // The body names a prize, but status 500 means that nothing may be granted or shown.
    knock("250", 500);
    finishRequests();
    EXPECT_FALSE(shows(kOk));

    // A successful reply of 0 is a refusal with its own message, without the coin picture. The 250
    // further down raises 1000 to 1250.
    knock("0");
    finishRequests();
    EXPECT_TRUE(reads(localText("no_reward_error")));
    EXPECT_FALSE(shows("common/coin.webp") || shows("menu/slide.webp"));
    back();

    knock("250");
    finishRequests();
    EXPECT_TRUE(reads("250") && shows("common/coin.webp"));
    tapOn(kOk);
    EXPECT_TRUE(reads("1250"));
}

TEST_F(Rewards, CouponResultsAreSpelledOut) {
    for (const auto& [answer, message] :
         {std::pair<std::string, std::string>{"OK_B", "400 Ruby!!\n3 day VIP!!\n " + localText("coupon_ok")},
          {"OK_C", "50 Ruby!!\n " + localText("coupon_ok")},
          {"OK_Z", localText("coupon_error01") + "\n( 0,-1 )"},
          {"ERR98", localText("coupon_error98") + "\n( 98,-1 )"}}) {
        sendCoupon(answer);
        finishRequests();
        EXPECT_THAT(texts(), testing::Contains(message));
        back();
    }
    // The two accepted coupons add 400 and 50 to the initial 1000, giving 1450; the two refused
    // ones add nothing.
    EXPECT_EQ(m_server.requests().at(0).body, "coupon=SUMMER27");
    EXPECT_TRUE(reads("1450"));
}

TEST_F(Rewards, ACouponThatIsAnsweredAfterTheMenuHasGoneIsCreditedQuietly) {
    sendCoupon("OK_A");
    // The reference keeps the menu object alive after its scene is closed, so that it can still be
    // examined. The late reply must add 200 gold without putting a popup on it.
    const RefPtr<MenuScene> gone = m_menu;
    director().closeScenes();
    finishRequests();
    EXPECT_EQ(saveData().gold(), 1200);
    EXPECT_FALSE(gone->isUpLayerExistAndModal());
}

}  // namespace
}  // namespace orb
