/*
 * Drives the menu by taps, swipes and the back key, then checks what it shows, which host calls it
 * makes and what it stores. A test launches the menu first and may set up stored data in the
 * callback, which has to happen before the menu is built. A second launchMenu shows what survives
 * a restart, whereas openMenu stays within the running launch. Both side panels share one
 * background picture, so they are told apart by the button that opened them.
 */
#include "app/config/Settings.h"
#include "app/config/VarList.h"
#include "board/BoardHost.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/text/BitmapLabel.h"
#include "menu/MenuTest.h"
#include "services/consent/GdprManager.h"

namespace orb {
namespace {

constexpr std::string_view kSideButton = "menu/menu_google.webp";
constexpr std::string_view kOptionButton = "menu/menu_option.webp";
constexpr std::string_view kPanel = "menu/slide.webp";
constexpr std::string_view kYes = "common/btn_yes.webp";

using Navigation = MenuTest;

TEST_F(Navigation, TheBackKeyUnwindsEverythingAndThenAsksToQuit) {
    launchMenu([this] { m_data.write("arcade1.dat", "saved"); });
    // The count of nodes shown with nothing open is the baseline. The back key must restore it
    // exactly, so a popup that leaves even one node behind fails.
    const std::size_t bare = shownNodes().size();
    for (const std::string_view opener :
         {kSideButton, kOptionButton, {"menu/btn_plus.webp"}, {"menu/ui_spin.webp"}, {"1"}, {"menu/exit.webp"}}) {
        tapOn(opener);
        EXPECT_GT(shownNodes().size(), bare) << opener;
        back();
        EXPECT_EQ(shownNodes().size(), bare) << opener;
    }
    // With nothing left to close, the same key raises the quit question. The more-games button on
    // it calls the host and leaves the game running; Yes requests the end.
    back();
    EXPECT_TRUE(reads(localText("quitMessage")));
    tapOn("common/btn_moregame.webp");
    EXPECT_EQ(countCalls("goGoogleVantorp"), 1);
    EXPECT_FALSE(director().isEndRequested());
    tapOn(kYes);
    EXPECT_TRUE(director().isEndRequested());
}

TEST_F(Navigation, NothingActsWhileAPanelSlides) {
    launchMenu();
    // Unlike tapOn, tap does not wait for the slide, so the next three inputs arrive while the
    // panel is still moving.
    tap(placeOf(kSideButton));
    pressBack();
    tap(placeOf("menu/btn_arcade.webp") + Vec2(90, 0));
    tap(placeOf(kOptionButton));
    wait(0.3f);
    // A second panel would double the picture count, the back key would have brought up Yes, and
    // the arcade tap would have loaded a play.
    EXPECT_EQ(pictures(kPanel).size(), 1u);
    EXPECT_FALSE(shows(kYes) || playLoads());

    tap({650, 600});
    wait(0.3f);
    EXPECT_FALSE(shows(kPanel));
}

TEST_F(Navigation, OnlyAQuickLongOutwardSwipeClosesAPanel) {
    struct Swipe {
        std::string_view opener;
        float distance;
        float seconds;
        bool closes;
    };
    launchMenu();
    // The panels leave in opposite directions, so the sign of an outward swipe differs between
    // them. The cases bracket the limits: 100 in 0.3 s closes, 100 in 0.6 s is too slow, and 60 is
    // too short even in 0.1 s.
    for (const Swipe swipe : {Swipe{kSideButton, -100, 0.3f, true},
                              {kSideButton, -100, 0.6f, false},
                              {kSideButton, -60, 0.1f, false},
                              {kSideButton, 100, 0.1f, false},
                              {kOptionButton, 100, 0.3f, true},
                              {kOptionButton, -100, 0.3f, false}}) {
        tapOn(swipe.opener);
        const Vec2 rest = placeOf(kPanel);
        input().touchBegan({360, 1200});
        input().touchMoved({360 + swipe.distance, 1200});
        wait(swipe.seconds);
        input().touchEnded({360 + swipe.distance, 1200});
        wait(0.3f);
        ASSERT_EQ(shows(kPanel), !swipe.closes) << swipe.opener << " " << swipe.distance;
        if (swipe.closes) continue;
        // A refused swipe must leave the panel exactly where it rested. The back key then clears
        // it for the next case.
        EXPECT_EQ(placeOf(kPanel), rest);
        back();
    }
}

TEST_F(Navigation, TheSoundSwitchesActAndAreKept) {
    launchMenu();
    EXPECT_TRUE(audio().isMusicPlaying());
    tapOn(kOptionButton);
    tapOn("common/bgm_on.webp");
    tapOn("common/effect_on.webp");
    EXPECT_FALSE(audio().isMusicPlaying());

    // The new launch must find both switches still off, and turning the music on again must take
    // effect at once.
    launchMenu();
    tapOn(kOptionButton);
    EXPECT_TRUE(shows("common/effect_off.webp"));
    tapOn("common/bgm_off.webp");
    EXPECT_TRUE(audio().isMusicPlaying());
}

TEST_F(Navigation, PagesFollowTheLanguageAndTwoRowsTakeTurns) {
    launchMenu([] {
        settings().helpPage = "help";
        settings().koreanHelpPage = "korean help";
        settings().socialPage = "social";
    });
    tapOn(kOptionButton);
    tapOn("menu/slide_help.webp");
    // The language changes while the panel is open, so the row has to choose its page at the tap:
    // first "help", then "korean help".
    vars().setSVR_VAR_Language("KOR");
    tapOn("menu/slide_help.webp");
    tapOn("menu/slide_connect_youtube.webp");
    EXPECT_EQ(countCalls("goVantorpYouTube"), 1);

    // The next menu of the same launch offers the Facebook row where the first offered YouTube.
    // YouTube goes through a host call of its own, so openUrl sees three pages and not four.
    openMenu();
    tapOn(kOptionButton);
    tapOn("menu/slide_connect_facebook.webp");
    EXPECT_THAT(m_host.texts("openUrl"), testing::ElementsAre("help", "korean help", "social"));
}

TEST_F(Navigation, ArcadeAsksOnlyAboutASavedGameAndBackMeansNo) {
    launchMenu();
    tapOn("menu/btn_arcade.webp");
    ASSERT_TRUE(playLoads());
    EXPECT_EQ(BoardHost::m_gamemode, GAMEMODE_ARCADE);

    // Written once for both passes: resuming must keep the file, or the second pass would have
    // nothing to ask about. Declining empties it and still starts a play.
    m_data.write("arcade1.dat", "saved");
    for (const bool resume : {true, false}) {
        openMenu();
        tapOn("menu/btn_arcade.webp");
        resume ? tapOn(kYes) : back();
        ASSERT_TRUE(playLoads());
        EXPECT_EQ(app().m_arcadeSaved, resume);
        EXPECT_EQ(m_data.read("arcade1.dat"), resume ? "saved" : "");
    }
}

TEST_F(Navigation, AVideoPlaysOnlyWhenOneIsReadyAndPaysThirty) {
    constexpr Vec2 kVideoButton{270, 1074};
    launchMenu([] {
        saveData().setAmount(WalletSlot::Gold, 100);
        app().m_pendingReward = 11;
    });
    // The stored 100 and the pending 11 are already added up. Of the three taps below, the one
    // before the video is ready does nothing, and the two after it start a single video.
    EXPECT_TRUE(reads("111"));
    tap(kVideoButton);
    app().onChangeState(true);
    tap(kVideoButton);
    tap(kVideoButton);
    EXPECT_EQ(countCalls("showVideoAd"), 1);

    // The amount passed in does not count: the reward is a fixed 30, so 111 becomes 141 and not
    // 1110.
    app().onReward(999);
    openMenu();
    EXPECT_TRUE(reads("141"));
}

/// Whether a bitmap label in the tree reads the text.
bool holdsNumber(const Node& node, std::string_view text) {
    // The cast gives null for other node types, so the text is compared on bitmap labels alone. A
    // node without children yields false, which ends the recursion.
    if (const auto* label = dynamic_cast<const BitmapLabel*>(&node); label && label->getString() == text) return true;
    return std::ranges::any_of(node.getChildren(),
                               [&](const RefPtr<Node>& child) { return holdsNumber(*child, text); });
}

TEST_F(Navigation, GoldThatAVideoEarnedUnheardShowsFromTheFirstFrame) {
    launchMenu([] { saveData().setAmount(WalletSlot::Gold, 100); });
    // Set after the launch, so the first menu cannot have paid it. The next scene has to add it
    // while being built, or its label would start at 100 and jump later.
    app().m_pendingReward = 11;
    // Built, but not yet entered: it is still behind the fade.
    const RefPtr<Scene> next = MenuScene::scene();
    EXPECT_TRUE(holdsNumber(*next, "111"));
    EXPECT_FALSE(holdsNumber(*next, "100"));
}

TEST_F(Navigation, WithdrawingConsentTakesTwoAnswersThenQuitsAndAsksAgain) {
    constexpr std::string_view kRow = "gdpr/bt_option_gdpr.webp";
    launchMenu();
    tapOn(kOptionButton);
    EXPECT_FALSE(shows(kRow));

    // The row was absent before the host named a country; with "DE" and consent already given it
    // can be tapped.
    m_host.answers["gdpr_getCountry"] = std::string("DE");
    launchMenu([] { GdprManager::getInstance()->setAgree(); });
    // Backing out comes first, because the other pass requests the end of the game. After a
    // withdrawal checkGdprOn is true again, so the question is due at the next start.
    for (const bool withdraw : {false, true}) {
        tapOn(kOptionButton);
        tapOn(kRow);
        tapOn("gdpr/bt_disagree.webp");
        withdraw ? tapOn("gdpr/bt_yes.webp") : back();
        wait(0.1f);
        EXPECT_EQ(director().isEndRequested(), withdraw);
        EXPECT_EQ(GdprManager::getInstance()->checkGdprOn(), withdraw);
    }
}

}  // namespace
}  // namespace orb
