/*
 * Walks through the menu as a player does, tapping pictures and texts found on the screen, then
 * checks the scene, the gold and the progress. Each test begins on an empty data folder, and a
 * second launch() keeps that folder, which is how a test proves that something was saved. As the
 * game runs in this process, a test can also change its save directly. Stage files and settings
 * are written before the launch that is to use them.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/AppManager.h"
#include "board/format/StageFile.h"
#include "e2e/GameTest.h"
#include "engine/base/Json.h"
#include "engine/files/Files.h"
#include "support/LoopbackServer.h"
#include "support/OnScreen.h"

namespace orb {
namespace {

constexpr std::string_view kStart = "common/btn_start.webp";
constexpr std::string_view kClose = "common/btn_close.webp";
constexpr std::string_view kShop = "shop/shop_board.webp";

/// From the launch, through the buttons that a player sees.
class MenuJourney : public GameTest {
protected:
    // Written in the constructor, so that the stages are in place before a test launches the game.
    MenuJourney() { writeStages(5); }

    /// The game's first five stages over and over, with moves to spare.
    void writeStages(int count) {
        const std::string_view name = stageFileName(GAMEMODE_STAGE);
        const Bytes file = readFile(builtAssetFolder() / name).value();
        std::vector<StageRecord> stages;
        // The remainder repeats the five: of 60 stages, index 7 gets the record with index 2, the
        // third stage.
        for (int index = 0; index < count; ++index)
            stages.emplace_back(readStageFromFile(file, index % 5).value()).maxmove = 90;
        m_assets.write(name, writeStageFile(stages));
    }

    void back() { run("back\nwait 0.4"); }
    std::string scene() { return game().state()["scene"].asString(); }

    void startStage(int number) {
        tapOn(std::to_string(number));
        tapOn(kStart);
        game().wait(1);
        // A failed assertion here only leaves this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(scene(), "play");
    }
};

TEST_F(MenuJourney, WinningAStageOpensTheNextOnTheMap) {
    ASSERT_TRUE(launch().untilMenu());
    // Stage 2 is still locked, so a tap on it must not offer the start button.
    tapOn("2");
    EXPECT_FALSE(shows(kStart));

    for (const int stage : {1, 2}) {
        ASSERT_NO_FATAL_FAILURE(startStage(stage));
        run("auto\nuntil result\nwait 5");
        tapOn(kClose);
        ASSERT_TRUE(game().untilMenu());
        EXPECT_EQ(state("progress"), stage);
        // The marker of the newest open stage must stand in line with the next number: after stage
        // 1, with "2".
        EXPECT_EQ(placeOf("menu/stage_unlock.webp").x, placeOf(std::to_string(stage + 1)).x);
    }
}

TEST_F(MenuJourney, GoldBoughtInTheMenuAndInThePlayIsCreditedOnceAndKept) {
    ASSERT_TRUE(launch().untilMenu());
    ASSERT_NO_FATAL_FAILURE(startStage(1));
    run("until idle");
    // Stage 1 opens with a tutorial, which has a start button of its own.
    tapOn(kStart);
    run("until idle");
    // One coin short of an item, so buying it leads to the shop.
    saveData().setAmount(WalletSlot::AutoPlay, 0);
    saveData().setAmount(WalletSlot::Gold, 99);
    tapOn("gameui/btn_auto0.webp");
    tapOn("common/btn_itembuy.webp");
    tapOn("shop/shop_cash1.webp");
    back();
    EXPECT_FALSE(shows(kShop));
    game().wait(5);
    // 99 and the 500 bought make 599. A purchase credited twice would show 1099.
    EXPECT_TRUE(reads("599"));

    ASSERT_TRUE(launch().untilMenu());
    tapOn("menu/btn_shop.webp");
    tapOn("shop/shop_cash0.webp");
    game().wait(5);
    // The relaunch kept the 599, and this smaller purchase adds 200.
    EXPECT_EQ(state("gold"), 799);

    ASSERT_TRUE(launch().untilMenu());
    tapOn("menu/btn_shop.webp");
    // The shop is opened once more and given time, in case a purchase already paid out is credited
    // again.
    game().wait(5);
    EXPECT_EQ(state("gold"), 799);
}

TEST_F(MenuJourney, BothMoreGamesButtonsLeadToTheCatalogueAndBack) {
    LoopbackServer server;
    Json::Value catalogue;
    catalogue["RATE"] = 0;
    for (const char* member :
         {"BG_IMG_URL_COL", "ICONBACK_IMG_URL", "GOTIT_IMG_URL", "MORE_IMG_URL", "START_IMG_URL", "X_IMG_URL"}) {
        catalogue[member] = server.url("/picture");
    }
    for (int index = 0; index < 12; ++index) {
        catalogue["PACKAGE"][index]["AOS_PACKAGE"] = fmt::format("app{}", index);
        catalogue["PACKAGE"][index]["IMG_URL"] = server.url("/picture");
    }
    server.serve("/catalogue", toCompactJson(catalogue));
    // The catalogue gives the picture's address without an extension, while the server holds it
    // with `.webp` added.
    server.serve("/picture.webp", std::string(asText(encodeWebp(solidImage(40, 40, {0, 99, 0, 255})))));
    // Doubled braces stand for single ones in a format string, so the file holds a plain JSON
    // object.
    m_data.write("settings.json", fmt::format(R"({{"moreGamesCatalogue": "{}"}})", server.url("/catalogue")));

    // From the second launch on, the splash asks the one question that goes by the rate.
    launch();
    ASSERT_TRUE(launch().untilMenu());
    for (const bool fromQuitDialog : {false, true}) {
        // The back key on the bare menu opens the quit dialog, which has a button of its own for
        // the catalogue.
        if (fromQuitDialog) back();
        tapOn(fromQuitDialog ? "common/btn_moregame.webp" : "menu/menu_more.webp");
        game().wait(0.5f);
        ASSERT_EQ(scene(), "more");
        back();
        ASSERT_TRUE(game().untilMenu());
    }
}

TEST_F(MenuJourney, TheWheelPaysOnceADayAcrossMidnightAndRelaunches) {
    constexpr std::int64_t kDay = 24 * 60 * 60;
    constexpr std::string_view kWheelButton = "menu/ui_spin.webp";
    constexpr std::string_view kFree = "menu/ui_spin_free.webp";
    ASSERT_TRUE(launch().untilMenu());
    tapOn(kWheelButton);
    tapOn("menu/btn_stop_on.webp");
    ASSERT_TRUE(game().until([] { return shows("menu/btn_get.webp"); }, 10));
    const int gold = state("gold");
    // The prize need not be gold. What it is must be noted before the tap takes it, and then the
    // gold has to rise exactly when a coin was shown.
    const bool paysGold = shows("common/coin.webp");
    tapOn("menu/btn_get.webp");
    EXPECT_EQ(state("gold") > gold, paysGold);
    EXPECT_FALSE(shows(kFree));

    // Noon, then a few seconds before midnight, then past it: the splash takes three of them.
    for (const std::int64_t later : {std::int64_t{0}, kDay / 2 - 6}) {
        m_options.now += later;
        ASSERT_TRUE(launch().untilMenu());
        EXPECT_FALSE(shows(kFree));
        tapOn(kWheelButton);
        EXPECT_FALSE(shows("menu/btn_stop_on.webp"));
    }
    // There is no relaunch here: the running menu itself must notice the new day.
    ASSERT_TRUE(game().until([] { return shows(kFree); }, 3));
    tapOn(kWheelButton);
    EXPECT_TRUE(shows("menu/btn_stop_on.webp"));
}

TEST_F(MenuJourney, ADragScrollsAndTheBackKeyUnwindsEveryPanelAndPopup) {
    // This replaces the constructor's five stages, so that the map is long enough to scroll.
    writeStages(60);
    ASSERT_TRUE(launch().untilMenu());
    const Vec2 tile = placeOf("13");
    run(fmt::format("drag {} {} {} {}\nwait 1", tile.x, tile.y, tile.x, tile.y - 200));
    EXPECT_FALSE(shows(kStart));
    // The drag is 200 long, and the map has to follow for more than half of it.
    EXPECT_LT(placeOf("13").y, tile.y - 100) << "the map has moved";

    // The number of nodes on the bare menu is the measure: a panel must add to it, and the back
    // key must bring it back exactly, so nothing may be left behind.
    const std::size_t bare = shownNodes().size();
    for (const std::string_view opener : {"menu/menu_google.webp", "menu/menu_option.webp", "menu/btn_shop.webp",
                                          "menu/ui_spin.webp", "1", "menu/exit.webp"}) {
        tapOn(opener);
        EXPECT_GT(shownNodes().size(), bare) << opener;
        back();
        EXPECT_EQ(shownNodes().size(), bare) << opener;
    }
    // With nothing open, the back key asks about quitting, and a second press takes the question
    // away.
    back();
    EXPECT_TRUE(shows("common/btn_moregame.webp"));
    back();
    EXPECT_EQ(shownNodes().size(), bare);
}

TEST_F(MenuJourney, TheGiftDoorAsksTheRewardServer) {
    LoopbackServer server;
    server.serve("/VantorpGameData/GameReward.aspx", "250");
    m_data.write("settings.json",
                 fmt::format(R"({{"rewardServer": {{"host": "127.0.0.1", "port": {}}}}})", server.port()));
    ASSERT_TRUE(launch().untilMenu());
    tapOn("menu/menu_option.webp");
    tapOn("menu/slide_reward.webp");
    ASSERT_TRUE(game().until([] { return reads("250"); }, 5));
    // The 100 of a new save and the 250 that the server answered.
    EXPECT_EQ(state("gold"), 350);
    // A single request, so the reward was not asked for twice.
    ASSERT_EQ(server.requests().size(), 1U);
    EXPECT_THAT(server.requests()[0].body, testing::HasSubstr("idx="));
    tapOn("common/btn_ok.webp");
    EXPECT_FALSE(shows("common/popup_text_reward.webp"));
    ASSERT_TRUE(launch().untilMenu());
    EXPECT_EQ(state("gold"), 350);
}

}  // namespace
}  // namespace orb
