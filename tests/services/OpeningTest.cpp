/*
 * Follows a launch through the terms, the consent and the splash to the menu, with taps, the back
 * key and time passing as input. The language and country that start() gives to the host choose
 * the first scene. The preferences file survives from one start() to the next within a test, so a
 * second start() shows what was really stored. Managers do not survive it, so they are fetched
 * anew through their accessors.
 */
#include <future>

#include "ServicesTest.h"
#include "app/config/Settings.h"
#include "engine/base/Report.h"
#include "kit/widgets/Notice.h"
#include "services/consent/AgreeScene.h"
#include "services/consent/GdprScene.h"
#include "services/splash/Logo.h"
#include "support/LoopbackServer.h"

namespace orb {
namespace {

constexpr Vec2 kAgree{360, 430};
constexpr Vec2 kLearnMore{597, 580};
constexpr Vec2 kTermsBox{360, 720};
constexpr Vec2 kPersonalBox{360, 80};

class Opening : public ServicesTest {
protected:
    static GdprManager& consent() { return *GdprManager::getInstance(); }
    // Gives "other" during a change of scene too, since showing() finds nothing until the switch
    // is over.
    static std::string screen() {
        return showing<AgreeScene>()  ? "terms"
               : showing<GdprScene>() ? "consent"
               : showing<Logo>()      ? "splash"
                                      : "other";
    }
};

TEST_F(Opening, LanguageAndCountryChooseTheFirstScene) {
    // Korean leads to the terms whatever the country, but Korea with English does not. GBR counts
    // by its first two letters, while "D", an empty country and "Null" count as outside the
    // consent area.
    const char* cases[][3] = {{"en", "US", "splash"},   {"de", "CH", "splash"},   {"de", "de", "consent"},
                              {"en", "GBR", "consent"}, {"nb", "NO", "consent"},  {"de", "D", "splash"},
                              {"de", "", "splash"},     {"de", "Null", "splash"}, {"ko", "KR", "terms"},
                              {"KO_kr", "FR", "terms"}, {"en", "KR", "splash"}};
    for (const auto& [language, country, expected] : cases) {
        // Makes each case a first launch; otherwise an answer stored by an earlier case could
        // choose the scene.
        std::filesystem::remove(m_data.path() / Preferences::kFileName);
        start(language, country);
        EXPECT_EQ(screen(), expected) << language << ' ' << country;
    }
}

TEST_F(Opening, ConsentIsKeptUntilItIsWithdrawn) {
    start("de", "DE");
    settings().consentServer.host = "consent.example";
    tap(kLearnMore);
    tap(kLearnMore);
    EXPECT_EQ(m_host.texts("gdpr_openUrl"), Texts(2, "http://consent.example:33364/GdprServer/aosdesc.html"));
    tap(kAgree);
    EXPECT_TRUE(reaches<Logo>(0.2f));

    start("de", "US");
    EXPECT_EQ(screen(), "splash");
    EXPECT_TRUE(consent().m_consentOn);

    consent().setDisAgree();
    start("de", "DE");
    EXPECT_EQ(screen(), "consent");
    EXPECT_FALSE(consent().getGdprAgree());
}

TEST_F(Opening, APlayerWhoStartedOutsideTheAreaIsNeverAsked) {
    start("en", "US");
    // Ireland is inside the area, but the first launch in the US has already settled the matter.
    start("en", "IE");
    EXPECT_EQ(screen(), "splash");
    EXPECT_FALSE(consent().m_consentOn);
}

TEST_F(Opening, TheBackKeyOnTheConsentQuitsAndStoresNothing) {
    start("de", "DE");
    pressBack();
    EXPECT_TRUE(director().isEndRequested());
    start("de", "DE");
    EXPECT_EQ(screen(), "consent");
}

TEST_F(Opening, TheBackKeyOnTheTermsQuitsAndStoresNothing) {
    start("ko", "KR");
    tap(kTermsBox);
    pressBack();
    EXPECT_TRUE(director().isEndRequested());
    start("ko", "KR");
    EXPECT_EQ(screen(), "terms");
}

TEST_F(Opening, TheTermsAreAgreedOnlyWhileBothBoxesStayTicked) {
    start("ko", "FR");
    tap(kTermsBox);
    tap(kPersonalBox);
    // Both boxes are ticked, but the scene leaves only after a delay. Unticking one within it must
    // cancel the agreement, hence the long wait that follows.
    wait(0.3f);
    tap(kTermsBox);
    wait(2);
    EXPECT_EQ(screen(), "terms");
    EXPECT_FALSE(app().getAgree());

    tap(kTermsBox);
    // The Korean language brought up the terms, and France now brings up the consent.
    EXPECT_TRUE(reaches<GdprScene>(1.2f));
    EXPECT_EQ(CrossManager::getInstance()->getNotiOnKoreanAppname(), app().getstringDataStr("appname"));
    EXPECT_EQ(spriteFrames().find("agree/popup.webp"), nullptr);
    start("ko", "FR");
    EXPECT_EQ(screen(), "consent");
}

TEST_F(Opening, TheSplashLeadsToTheMenuOnceWhateverIsPressed) {
    start();
    pressBack();
    tap({360, 640});
    wait(3.3f);
    EXPECT_EQ(screen(), "splash");
    EXPECT_TRUE(reaches<Menu>(1.5f));
    EXPECT_EQ(m_menusMade, 1);
    EXPECT_FALSE(director().isEndRequested());
}

TEST_F(Opening, ADamagedMenuSheetIsNamedAndTheSplashStillLeadsToTheMenu) {
    const auto damaged = m_assets.write("bg.pvr.ccz", "scribble");
    testing::internal::CaptureStderr();
    start();
    EXPECT_TRUE(reaches<Menu>(4.5f));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("bg.pvr.ccz: is damaged: " + damaged.string()), std::string::npos) << errors;
    EXPECT_EQ(shownNotice(), "Picture file damaged: " + damaged.string());
    EXPECT_EQ(takeBadAssets(), Texts{"bg.pvr.ccz"});
}

TEST_F(Opening, TheAddressCheckAsksOnlyAfterAYes) {
    LoopbackServer server;
    // The reply counts as a yes by its first letter, in either case, and only with a good status:
    // "Y" with 500 leads to the splash.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"yes", 200, "consent"}, {"N", 200, "splash"}, {"", 200, "splash"}, {"Y", 500, "splash"}};
    for (const auto& [body, status, expected] : cases) {
        const std::string path = std::string("/check") + body;
        server.serve(path, body, status);
        start("en", "");
        // Has to come after start(), which discards the consent manager, and before the scene that
        // waits for the answer is made.
        consent().checkIp(server.url(path));
        director().replaceScene(sceneAfterTerms());
        finishRequests();
        wait(0.3f);
        EXPECT_EQ(screen(), expected) << body;
        EXPECT_EQ(server.requests().back().method, "POST");
    }
}

TEST_F(Opening, TheAddressCheckGivesUpAfterThreeSecondsAndIgnoresALateYes) {
    std::promise<void> late;
    LoopbackServer server;
    server.handle("/check", [gate = late.get_future().share()](const auto&) {
        gate.wait();
        return LoopbackServer::Reply{"Y"};
    });
    start("en", "");
    consent().checkIp(server.url("/check"));
    director().replaceScene(sceneAfterTerms());
    // Just short of the limit of three seconds the scene still waits, and the back key does not
    // quit the app.
    wait(2.8f);
    pressBack();
    EXPECT_EQ(screen(), "consent");
    EXPECT_FALSE(director().isEndRequested());
    EXPECT_TRUE(reaches<Logo>(0.5f));

    // Lets the blocked handler reply; finishRequests() could not see the request completed before
    // this.
    late.set_value();
    finishRequests();
    EXPECT_FALSE(consent().m_popupDue);
}

}  // namespace
}  // namespace orb
