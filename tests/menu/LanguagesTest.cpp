/*
 * Walks through the whole menu once per language and has each screen inspected. The walk is one
 * long path: a screen is opened by a tap or a host reply, looked at and left with the back key, so
 * a step that leaves something open disturbs the ones after it. Server answers come from a
 * loopback server, and host answers are fed in by hand.
 */
#include <fmt/format.h>

#include "app/config/Settings.h"
#include "menu/MenuTest.h"
#include "services/consent/GdprManager.h"
#include "support/Inspection.h"
#include "support/LoopbackServer.h"

namespace orb {
namespace {

/// Opens every panel and popup in one language. With ORBVALE_SHOTS set to a folder, it also leaves a picture of each.
class EveryScreen : public MenuTest, public testing::WithParamInterface<std::string> {
protected:
    // The pictures must be drawn.
    EveryScreen() { needGl(); }

    // The language goes into the name, so the screens of different languages do not share one.
    static void look(std::string_view screen) { inspectScreen(fmt::format("{}-{}", GetParam(), screen)); }

    static void lookAndLeave(std::string_view screen) {
        // Gives the screen time to finish opening before it is inspected.
        wait(0.3f);
        look(screen);
        back();
    }

    static void visit(std::string_view opener, std::string_view screen) {
        tapOn(opener);
        lookAndLeave(screen);
    }

    LoopbackServer m_server;
};

TEST_P(EveryScreen, HasItsPicturesAndRoomForItsWords) {
    // The answer has to be in place before the launch, which may ask for it.
    m_host.answers["getLanguage"] = GetParam();
    m_data.write("arcade1.dat", "saved");
    launchMenu([this] {
        settings().rewardServer = {"127.0.0.1", m_server.port()};
        GdprManager::getInstance()->setAgree();
        app().setPlayCnt(10);
        saveData().setNotiGiftCnt(1, 500);
        // launchMenu sets this rate to 0 before it calls this function, so the value given here is
        // the one that counts.
        saveData().setEventStartRate(100);
        reachStage(107);
        // Stages 0 to 106 are cleared with one to three stars in turn; stage 107, shown as "108",
        // stays open and uncleared.
        for (int stage = 0; stage < 107; ++stage) {
            saveData().setSingleStageCleared(0, 0, stage, 1);
            saveData().setSingleStageStarPoint(0, 0, stage, 1 + stage % 3);
        }
    });
    // The three popups wait behind one another, and leaving one brings up the next.
    for (const auto* popup : {"gift", "sign-in-question", "treasure"}) lookAndLeave(popup);
    look("map");
    // The sample stages take the nine mission kinds two at a time, so these five cover them all:
    // "100" has kinds 1 and 2, "103" has 7 and 8, and "108" has 8 and 9.
    for (const auto* stage : {"100", "101", "102", "103", "108"}) visit(stage, fmt::format("stage-{}", stage));
    visit("menu/btn_shop.webp", "shop");
    visit("menu/menu_google.webp", "side-signed-out");
    // The same button opens a different panel once the sign-in has succeeded.
    reply("googlelogin");
    visit("menu/menu_google.webp", "side");
    visit("menu/menu_option.webp", "options");
    visit("menu/exit.webp", "quit");

    tapOn("menu/menu_option.webp");
    tapOn("gdpr/bt_option_gdpr.webp");
    look("consent");
    visit("gdpr/bt_disagree.webp", "withdrawal");

    for (const auto* gold : {"0", "250"}) {
        // The answer must be set before the tap that sends the request.
        m_server.serve("/VantorpGameData/GameReward.aspx", gold);
        tapOn("menu/menu_option.webp");
        tapOn("menu/slide_reward.webp");
        finishRequests();
        lookAndLeave(fmt::format("door-{}", gold));
    }

    m_server.serve("/VantorpGameData/CouponCheck.aspx", "OK_B");
    m_menu->onClick_Coupon();
    tapOn("common/userid.webp");
    look("coupon");
    tap({360, 100});
    tapOn("common/btn_ok.webp");
    finishRequests();
    lookAndLeave("coupon-result");
    m_menu->showRewardPop();
    lookAndLeave("video");

    reply("onmessage", R"({"cmd": "sendsavedata", "ver": 2})");
    lookAndLeave("version");
    reply("onsetdata", R"({"setdatacom": "disconroom"})");
    lookAndLeave("disconnected");

    tapOn("menu/ui_spin.webp");
    look("wheel");
    tapOn("menu/btn_stop_on.webp");
    // The wheel needs this time to come to rest and show its prize.
    wait(9);
    look("prize");
    tapOn("menu/btn_get.webp");
    tapOn("menu/btn_arcade.webp");
    look("arcade");
}

// The language becomes the end of the test's name, where GoogleTest accepts only letters, digits
// and underscores; a code with a hyphen would have to be rewritten.
INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen, testing::Values("en", "de", "th", "ko"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace orb
