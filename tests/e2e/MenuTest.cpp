#include <fmt/core.h>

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
    /// The game's first stages, with moves to spare.
    MenuJourney() {
        const std::string_view name = stageFileName(GAMEMODE_STAGE);
        const Bytes file = readFile(builtAssetFolder() / name).value();
        std::vector<StageRecord> stages;
        for (int index = 0; index < 5; ++index)
            stages.emplace_back(readStageFromFile(file, index).value()).maxmove = 90;
        m_assets.write(name, writeStageFile(stages));
    }

    void tapOn(std::string_view pictureOrText) {
        game().tap(placeOf(pictureOrText));
        game().wait(0.4f);
    }

    void back() { run("back\nwait 0.4"); }
    int state(const char* member) { return game().state()[member].asInt(); }
    std::string scene() { return game().state()["scene"].asString(); }

    void startStage(int number) {
        tapOn(std::to_string(number));
        tapOn(kStart);
        game().wait(1);
        ASSERT_EQ(scene(), "play");
    }
};

TEST_F(MenuJourney, WinningAStageOpensTheNextOnTheMap) {
    ASSERT_TRUE(launch().untilMenu());
    tapOn("2");
    EXPECT_FALSE(shows(kStart));

    for (const int stage : {1, 2}) {
        ASSERT_NO_FATAL_FAILURE(startStage(stage));
        run("auto\nuntil result\nwait 5");
        tapOn(kClose);
        ASSERT_TRUE(game().untilMenu());
        EXPECT_EQ(state("progress"), stage);
        EXPECT_EQ(placeOf("menu/stage_unlock.webp").x, placeOf(std::to_string(stage + 1)).x);
    }
}

TEST_F(MenuJourney, GoldBoughtInTheMenuAndInThePlayIsCreditedOnceAndKept) {
    ASSERT_TRUE(launch().untilMenu());
    ASSERT_NO_FATAL_FAILURE(startStage(1));
    run("until idle");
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
    EXPECT_TRUE(reads("599"));

    ASSERT_TRUE(launch().untilMenu());
    tapOn("menu/btn_shop.webp");
    tapOn("shop/shop_cash0.webp");
    game().wait(5);
    EXPECT_EQ(state("gold"), 799);

    ASSERT_TRUE(launch().untilMenu());
    tapOn("menu/btn_shop.webp");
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
    server.serve("/picture.webp", std::string(asText(encodeWebp(solidImage(40, 40, {0, 99, 0, 255})))));
    m_data.write("settings.json", fmt::format(R"({{"moreGamesCatalogue": "{}"}})", server.url("/catalogue")));

    // From the second launch on, the splash asks the one question that goes by the rate.
    launch();
    ASSERT_TRUE(launch().untilMenu());
    for (const bool fromQuitDialog : {false, true}) {
        if (fromQuitDialog) back();
        tapOn(fromQuitDialog ? "common/btn_moregame.webp" : "menu/menu_more.webp");
        game().wait(0.5f);
        ASSERT_EQ(scene(), "more");
        back();
        ASSERT_TRUE(game().untilMenu());
    }
}

}  // namespace
}  // namespace orb
