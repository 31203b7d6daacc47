/*
 * Feeds the cross-promotion singleton with JSON made in the tests, then compares the list it
 * keeps, the images it stores and the topic calls it makes on the host. The fixture sets the
 * manager up, entry() points an item's image at a loopback server, and packages() and takeCalls()
 * turn results into plain lists. The list changes within the call that passes the feed, but images
 * arrive later, so finishRequests() has to run before stored files are checked.
 */
#include <fmt/core.h>

#include "ServicesTest.h"
#include "engine/base/Clock.h"
#include "services/promotion/Feed.h"
#include "services/promotion/ImageCache.h"
#include "support/LoopbackServer.h"

namespace orb {
namespace {

// Codes match whole and without regard to case: KOR is not KR, and AL does not match "all". A list
// that is just "all" or "EMPTY" restricts nobody, while "all" beside KR does not open the list.
// With KR in both lists KR is admitted, and an empty country is refused once the deny list names
// JP.
TEST(CountryFilter, AnAllowListOverridesADenyList) {
    const std::tuple<const char*, const char*, const char*, bool> cases[] = {
        {"", "EMPTY", "", true},     {"All", "all", "KR", true},    {"US|kr", "KR", "KOR", false},
        {"US|kr", "KR", "KR", true}, {"all", "JP|KR", "kr", false}, {"all", "JP", "KR", true},
        {"all", "JP", "", false},    {"KR|all", "", "AL", false}};
    for (const auto& [allow, deny, country, admitted] : cases) {
        EXPECT_EQ((feed::CountryFilter{allow, deny}.admits(country)), admitted)
            << allow << ' ' << deny << ' ' << country;
    }
}

class CrossPromotion : public ServicesTest {
protected:
    CrossPromotion() {
        m_cross.setAID("own");
        m_cross.setCountry("KR");
        m_cross.setCrossOs("id");
        m_cross.setCrossSize("url");
        m_cross.setCrossImgExt("png");
        m_cross.setCrossCDNEnable(true);
    }

    // The text in more goes straight after the url, so it has to begin with a comma.
    std::string entry(std::string_view id, std::string_view more = {}) const {
        return fmt::format(R"({{"id": "{}", "url": "{}/{}"{}}})", id, m_server.url(), id, more);
    }
    Texts packages() const {
        Texts ids;
        for (int i = 0; i < m_cross.getCrossCnt(); ++i) ids.push_back(m_cross.getCrossPackage(i));
        return ids;
    }
    /// The host's calls since the last time, as "+topic", "-topic" or a toast's text.
    Texts takeCalls() {
        Texts made;
        // The exchange empties the host's record, so the next check sees later calls alone.
        for (const auto& [method, arguments] : std::exchange(m_host.calls, {})) {
            const char* sign = method == "cross_setSubscribeTopic"     ? "+"
                               : method == "cross_setUnsubscribeTopic" ? "-"
                                                                       : "";
            made.push_back(sign + std::get<std::string>(arguments.at(0)));
        }
        return made;
    }

    LoopbackServer m_server;
    CrossManager& m_cross = *CrossManager::getInstance();
};

TEST_F(CrossPromotion, KeepsTheEntriesThatSuitAndFetchesTheirMissingImages) {
    const std::string picture(asText(encodePng(solidImage(4, 4, {1, 2, 3, 255}))));
    m_server.serve("/new.png", picture);
    m_server.serve("/lost.png", "not a picture");
    // A file of this name counts as the image, whatever it holds, so the server sees two requests:
    // new.png and lost.png.
    m_data.write("cached.png", "old");
    const std::string text = fmt::format(R"({{"PACKAGE": [{}, {}, {}, {{"id": "no image"}}, {}, {}]}})", entry("new"),
                                         entry("OWN"), entry("denied", R"(, "DENY_CONTRY_CODE": "KR")"),
                                         entry("cached", R"(, "ALLOW_CONTRY_CODE": "KR|NU")"), entry("lost"));
    // Moved away from 0 to show that a new list puts the index back to its start.
    m_cross.setCrossIndex(2);
    m_cross.setCrossJson(text);
    finishRequests();
    EXPECT_EQ(packages(), (Texts{"new", "cached", "lost"}));
    EXPECT_TRUE(m_cross.getCrossOn());
    EXPECT_EQ(m_cross.getCrossIndex(), 0);
    EXPECT_EQ(m_data.read("new.png"), picture);
    EXPECT_FALSE(isImageCached(m_cross.getCrossUrl(2)));
    EXPECT_EQ(m_server.requests().size(), 2U);

    // "null" matches neither KR nor NU, so the entry with the allow list goes; the one with the
    // deny list stays out as well.
    m_cross.setCountry("null");
    m_cross.setCrossJson(text);
    EXPECT_EQ(packages(), (Texts{"new", "lost"}));

    m_cross.setCrossCDNEnable(false);
    m_cross.setCrossJson(text);
    EXPECT_EQ(packages(), Texts{});
    EXPECT_FALSE(m_cross.getCrossOn());
}

TEST_F(CrossPromotion, ThePlayCountsSayWhichFeedsRefreshTheList) {
    const std::string text =
        fmt::format(R"({{"START_PLAY_COUNT": 3, "EXEC_PLAY_COUNT": 2, "PACKAGE": [{}]}})", entry("a"));
    std::string refreshes;
    for (int plays = 1; plays <= 7; ++plays) {
        m_cross.setPlayCnt(plays);
        // Cleared so that a feed which does not refresh the list leaves 0. With a start of 3 and a
        // step of 2, plays 3, 5 and 7 give 1.
        m_cross.setCrossCnt(0);
        m_cross.setCrossJson(text);
        refreshes += std::to_string(m_cross.getCrossCnt());
    }
    EXPECT_EQ(refreshes, "0010101");
}

TEST_F(CrossPromotion, ADeniedOrBrokenFeedWritesNothingAndAnOddOneDoesNoHarm) {
    m_cross.setCrossCDNJson(fmt::format(R"({{"notilist": [{}, {}]}})", entry("a"), entry("own")));
    const std::string before = m_data.read(Preferences::kFileName);
    // "Own" denies the app "own", so the 9 must not reach the preferences.
    m_cross.setCrossJson(R"({"DENY_APPID": "other|Own", "START_PLAY_COUNT": 9})");
    m_cross.setCrossJson("{");
    m_cross.setCrossCDNJson("{");
    EXPECT_EQ(m_data.read(Preferences::kFileName), before);
    EXPECT_EQ(packages(), (Texts{"a", "own"}));

    for (const char* odd :
         {"[]", R"({"PACKAGE": {"a": 1}, "notilist": "a", "DENY_APPID": 1, "START_PLAY_COUNT": "1"})",
          R"({"PACKAGE": [1, [], {"id": 2, "url": {}}], "notilist": [null], "EXEC_PLAY_COUNT": 2147483647})"}) {
        m_cross.setCDNCrossStartOn(false);
        m_cross.setCrossJson(odd);
        m_cross.setCrossCDNJson(odd);
        EXPECT_EQ(packages(), Texts{}) << odd;
    }
}

TEST_F(CrossPromotion, AFeedCannotWriteOneOfTheGamesOwnFiles) {
    // After the C++ literal and the JSON are both unescaped, the last stem has one backslash. Such
    // entries still count in the list, but have no cache path and cause no request.
    for (const auto& [stem, extension] : {std::pair{"arcade1", "dat"}, {"vtsave0", "sav"}, {"..\\\\up", "png"}}) {
        m_cross.setCrossImgExt(extension);
        m_cross.setCrossCDNJson(fmt::format(R"({{"notilist": [{}]}})", entry(stem)));
        EXPECT_EQ(m_cross.getCrossCnt(), 1);
        EXPECT_EQ(cachedImagePath(m_cross.getCrossUrl(0)), "");
    }
    finishRequests();
    EXPECT_TRUE(m_server.requests().empty());
}

TEST_F(CrossPromotion, AnImageThatArrivesAfterTheSettingsHaveGoneIsNotKept) {
    m_server.serve("/late.png", "picture");
    m_cross.setCrossCDNJson(fmt::format(R"({{"notilist": [{}]}})", entry("late")));
    // Ends the manager while the image is still on its way; the reply comes in but leaves no file.
    CrossManager::purgeCrossManager();
    finishRequests();
    EXPECT_EQ(m_server.requests().size(), 1U);
    EXPECT_FALSE(std::filesystem::exists(m_data.path() / "late.png"));
}

TEST_F(CrossPromotion, TheTopicFollowsTheLanguage) {
    const char* cases[][2] = {{"zh_HK", "zh_tw"}, {"zh-Hant-TW", "zh_tw"}, {"zh", "zh_cn"},
                              {"id", "in"},       {"PT_br", "pt"},         {"", "en"}};
    for (const auto& [language, code] : cases) {
        m_cross.setLanguage(language);
        m_cross.setPushTopic(true);
        EXPECT_EQ(takeCalls(), (Texts{std::string("+notion_") + code, "+notion_other"}));
    }
}

TEST_F(CrossPromotion, AKoreanPlayerIsToldOfEachDecisionAndAChangeOfLanguageRespectsIt) {
    setenv("TZ", "KST-9", 1);
    tzset();
    // This is 19:20 UTC on 4 March and 04:20 on 5 March nine hours ahead, so the date in the toast
    // shows that local time is used.
    fixWallClock(WallTime(std::chrono::seconds(1'709'580'000)));
    m_cross.setNotiOnKoreanAppname("Orbvale");
    m_cross.setLanguage("ko");
    m_cross.checkPushTopic();
    m_cross.checkPushTopic();
    EXPECT_EQ(takeCalls(), (Texts{"+notion_ko", "[Orbvale] 푸시 수신동의가 처리되었습니다. (2024-03-05)"}));

    m_cross.setLanguage("ja");
    m_cross.checkPushTopic();
    EXPECT_EQ(takeCalls(), (Texts{"-notion_ko", "-notion_other", "+notion_ja", "+notion_other"}));

    // After the refusal, the change to French brings a second unsubscription from the old topics
    // and no subscription to the new one.
    m_cross.setPushTopic(false);
    m_cross.setLanguage("fr");
    m_cross.checkPushTopic();
    EXPECT_EQ(takeCalls(), (Texts{"-notion_ja", "-notion_other", "-notion_ja", "-notion_other"}));
}

}  // namespace
}  // namespace orb
