/*
 * Runs the whole game in its desktop host and checks the services around it: store, sign-in, cloud
 * copy, best values, videos, browser and toasts. Requests go in as game commands or host calls,
 * and results are read from the toasts, the save and the app. Several tests launch again over the
 * same m_data folder, which is how they show what outlives a run. Values in m_options are set
 * before the launch that should use them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/AppManager.h"
#include "app/config/VarList.h"
#include "app/host/HostCalls.h"
#include "app/online/Commands.h"
#include "e2e/GameTest.h"
#include "engine/audio/Audio.h"
#include "engine/base/Json.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "kit/widgets/GxTouchSprite.h"
#include "support/CatalogueServer.h"
#include "support/OnScreen.h"

namespace orb {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class DesktopHostTest : public GameTest {
protected:
    // The short wait gives the answer to a command time to arrive before a test reads it.
    void command(std::string_view name) {
        sendGameCommand(name);
        game().wait(0.2f);
    }
};

/// Where each button of the running screen shows, in design pixels. A button scrolled out of its window does not
/// show, nor does one under a backdrop or a panel, which is no button itself.
std::vector<Rect> shownButtons() {
    // A quarter of the 720 by 1280 design screen, 230,400; a touch sprite at least that large
    // counts as a backdrop or panel.
    constexpr float kLargestButton = 720 * 1280 / 4;
    std::vector<Rect> found;
    for (Node* node : shownNodes()) {
        if (!dynamic_cast<GxTouchSprite*>(node)) continue;
        Rect place = node->getNodeToWorld().bounds(node->getContentRect());
        // Each enclosing scroll view narrows the rectangle to its own window. A button scrolled
        // out ends up without area and is skipped below.
        for (const Node* above = node->getParent(); above; above = above->getParent()) {
            if (dynamic_cast<const ScrollView*>(above)) {
                place = place.intersection(above->getNodeToWorld().bounds(above->getContentRect()));
            }
        }
        if (place.width * place.height >= kLargestButton) {
            // Removes the buttons found so far that the panel covers entirely, which relies on
            // shownNodes listing lower nodes first. A button that sticks out stays in the list
            // with its full rectangle.
            std::erase_if(found, [&](const Rect& below) { return place.intersection(below).size() == below.size(); });
        } else if (place.width > 0 && place.height > 0) {
            found.push_back(place);
        }
    }
    return found;
}

TEST_F(DesktopHostTest, TheTestStoreIsFreeAndKeepsPurchasesUntilTheyAreConfirmed) {
    launch().wait(0.2f);
    EXPECT_EQ(vars().getShop_ItemPriceString(5), "FREE");
    purchase("", "orbisle_golds_2000", 2000);
    purchase("", "orbisle_golds_5000", 5000);
    EXPECT_THAT(toastText(), HasSubstr("Test store"));

    // Payments come back in the order of purchase, and asking twice gives the same one until it is
    // confirmed. After both confirmations, the id 0 says that none is waiting.
    for (const char* product : {"orbisle_golds_2000", "orbisle_golds_5000"}) {
        launch();
        const PaymentRecord payment = getPayment();
        EXPECT_EQ(payment.productId, product);
        EXPECT_EQ(payment.state, 0);
        EXPECT_EQ(getPayment().id, payment.id);
        confirmPayment(static_cast<int>(payment.id));
    }
    launch();
    EXPECT_EQ(getPayment().id, 0);
}

TEST_F(DesktopHostTest, TheShopShowsTheTestStoresPriceInTheGamesLanguage) {
    for (const auto& [language, price] : {std::pair("de", "GRATIS"), {"th", "ฟรี"}, {"zh_TW", "免費"}}) {
        SCOPED_TRACE(language);
        m_options.game.language = language;
        ASSERT_TRUE(launch().untilMenu());
        tapOn("menu/btn_shop.webp", 1);
        EXPECT_EQ(vars().getShop_ItemPriceString(5), price);
        EXPECT_TRUE(reads(price));
        EXPECT_FALSE(reads("FREE"));
    }
}

TEST_F(DesktopHostTest, TheDefaultNameIsInTheGamesLanguageAndOnlyAChosenOneIsKept) {
    struct Case {
        const char* stored;
        const char* shown;
        const char* kept;
    };
    m_options.game.language = "de";
    // Earlier profiles kept the default name in English.
    for (const Case& name : {Case{"", "Spieler D03F", ""}, {"Player D03F", "Spieler D03F", ""}, {"Bo", "Bo", "Bo"}}) {
        SCOPED_TRACE(name.stored);
        Json::Value profile;
        profile["id"] = "137-3721150FD03F";
        if (*name.stored) profile["name"] = name.stored;
        // The game is closed first, so the profile is replaced while nothing is running on it.
        m_game.reset();
        m_data.write("profile.json", toStyledJson(profile));
        launch();
        command("googlelogin");
        EXPECT_EQ(app().m_userName, name.shown);
        const Json::Value kept = parseJson(m_data.read("profile.json")).value_or(Json::Value());
        EXPECT_EQ(JsonView(kept)["name"].asString(), name.kept);
    }
}

TEST_F(DesktopHostTest, AToastCoversNoButtonOfTheScreensUnderIt) {
    // As tall as a toast may be before it shrinks; and a list as long as the achievements, which the side panel asks
    // for.
    const std::string longest = "Toasts take up to three lines\nof text, or shrink to fit,\nlike a list of best values";
    std::string list = "First";
    for (int row = 2; row <= 15; ++row) list += fmt::format("\nAchievement number {}: 0 / {}", row, row * 100);

    ASSERT_TRUE(launch().untilMenu());
    // ASSERT_TRUE leaves just this lambda, so a missing toast on one screen does not keep the
    // others from being checked.
    const auto expectClear = [&](std::string_view screen, const std::vector<std::string>& texts) {
        SCOPED_TRACE(screen);
        for (const std::string& text : texts) {
            toastLong(text);
            const Node* shown = director().getOverlay().getChildByName("toast");
            ASSERT_TRUE(shown);
            const Rect toast = shown->getBoundingBox();
            // A toast without size would touch no button and pass for the wrong reason.
            EXPECT_GT(toast.height, 100);
            for (const Rect& button : shownButtons()) {
                EXPECT_FALSE(button.intersects(toast)) << button.x << ", " << button.y;
            }
        }
    };
    expectClear("menu", {longest});
    // Each screen is opened from the menu and left with back, so that the next opener can be
    // tapped there again.
    for (const auto& [opener, texts] : {std::pair("menu/menu_google.webp", std::vector{longest, list}),
                                        {"menu/menu_option.webp", {longest}},
                                        {"menu/btn_shop.webp", {longest}}}) {
        tapOn(opener, 1);
        expectClear(opener, texts);
        game().back();
        game().wait(1);
    }
    ASSERT_TRUE(game().play(0, 12));
    ASSERT_TRUE(game().untilIdle());
    expectClear("play", {longest});
}

TEST_F(DesktopHostTest, ACatalogueAddressBringsMoreGamesForThePlayersCountry) {
    CatalogueServer server;
    server.catalogue["PACKAGE"][0]["AOS_ALLOW_CONTRY_CODE"] = "BR";
    launch();
    m_data.write("settings.json", R"({"moreGamesCatalogue": ")" + server.publish() + R"("})");
    // The package is allowed in BR, so a player there is shown more games while one in the US
    // lands in the menu.
    for (const auto& [country, scene] : {std::pair{"US", "menu"}, {"BR", "more"}}) {
        m_options.game.country = country;
        launch().wait(5);
        EXPECT_EQ(game().state()["scene"], scene);
    }
}

TEST_F(DesktopHostTest, AVideoSaysThatThereIsNoneAndRewards) {
    ASSERT_TRUE(launch().untilMenu());
    showRewardVideo();
    EXPECT_THAT(toastText(), HasSubstr("no videos"));
    game().wait(3);
    // A new save holds 100, as 4900 + 100 = 5000 in the cloud test shows, so the reward is 30.
    EXPECT_EQ(saveData().gold(), 130);
    EXPECT_EQ(toastText(), "");
}

TEST_F(DesktopHostTest, TheCloudCopyBringsBackALostSaveWhileSignedIn) {
    launch();
    command("googlelogin");
    EXPECT_TRUE(app().m_signedIn);
    saveData().addGold(4900);
    saveData().setWin(7);
    app().saveAndSync();

    m_game.reset();
    // With the local save unreadable, the gold and the wins have to come from the cloud copy.
    m_data.write("vtsave0.sav", "scribble");
    launch().wait(0.2f);
    EXPECT_TRUE(app().m_signedIn);
    EXPECT_EQ(saveData().gold(), 5000);
    EXPECT_EQ(app().m_myInfo.m_win, 7);

    command("googlelogout");
    launch().wait(0.2f);
    EXPECT_FALSE(app().m_signedIn);
}

TEST_F(DesktopHostTest, BestValuesAreKeptAndListed) {
    launch();
    // This is more than 32 bits can hold. The 12 sent after it is lower and must not replace it.
    sendGameCommand("changeleaderboard_3", Json::Int64{5'000'000'000});
    sendGameCommand("changeleaderboard_3", 12);
    for (const auto& [name, count] :
         {std::pair("achievement_1_firstclear", 3), {"achievement_13_300starcollect_p", 42}}) {
        Json::Value report;
        report["cmd"] = "unlockachivement";
        report["value"] = name;
        report["subvalue"] = count;
        vtPlayGameMessage(report);
    }

    // The new launch shows that the values were stored and not just held in memory.
    launch();
    command("googleleaderboard");
    EXPECT_THAT(toastText(), AllOf(HasSubstr("Best arcade score: 5,000,000,000"), HasSubstr("Stars: 0")));
    command("googleachivement");
    EXPECT_THAT(toastText(), AllOf(HasSubstr("First stage cleared: ★"), HasSubstr("300 stars: 42 / 300")));
}

TEST_F(DesktopHostTest, OnlyWebAddressesReachTheBrowserAndNoButtonSeemsDead) {
    std::vector<std::string> opened;
    m_options.game.browser = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    m_data.write("settings.json",
                 R"({"storePage": "https://store.example/orbvale", "videoChannel": "file:///bin/sh"})");
    launch();
    gomyapp();
    EXPECT_EQ(toastText(), "");

    const std::function<void()> unserved[] = {goVantorpYouTube, goGoogleVantorp, [] { openUrl(""); },
                                              [] { app().connectDoor({}); }, [] { sendGameCommand("googleinvite"); }};
    for (const auto& press : unserved) {
        // Clears the last message, so a press that says nothing cannot pass on the toast of the
        // one before.
        toast("");
        press();
        EXPECT_NE(toastText(), "");
    }
    // The file address in the settings must not get this far; the web page is the one address
    // opened.
    EXPECT_THAT(opened, ElementsAre("https://store.example/orbvale"));
}

TEST_F(DesktopHostTest, TheBackgroundStopsTimeAndMusicAndTheForegroundBringsThemBack) {
    ASSERT_TRUE(launch().untilMenu());
    const std::int64_t before = app().m_nowMs;
    run("background\nwait 5");
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(app().m_nowMs, before);
    run("foreground\nwait 1");
    EXPECT_TRUE(audio().isMusicPlaying());
    // One second is 60 steps of 16 ms, 960 ms in all; the five seconds in the background are not
    // made up.
    EXPECT_EQ(app().m_nowMs, before + 60 * 16);
}

}  // namespace
}  // namespace orb
