/*
 * Loads a catalogue of apps from a loopback server into the more-games singleton and checks when
 * it becomes ready, what it fetches and stores, and how its scene behaves. A set-up call requests
 * the catalogue, whose reply starts the image requests; load() waits for both stages and returns
 * whether twelve apps can be shown. Pictures stay in the writable folder between launches, which
 * is why many tests count requests. Tests with scenes call start() before load(), since start()
 * closes the manager.
 */
#include <random>
#include <set>

#include "ServicesTest.h"
#include "engine/base/Clock.h"
#include "engine/net/Http.h"
#include "engine/render/TextureCache.h"
#include "services/promotion/ImageCache.h"
#include "services/promotion/MoreScene.h"
#include "support/CatalogueServer.h"

namespace orb {
namespace {

class MoreGames : public ServicesTest {
protected:
    // The wall clock decides which apps are drawn and in what order. Held still, it lets
    // shownApps() name the same draw that the scene shows.
    MoreGames() { fixWallClock(WallTime(std::chrono::seconds(1'700'000'000))); }

    void request(std::string_view country = "KR", int layout = 1, int skip = 0) {
        setUpMoreGames("AOS_PACKAGE", "png", country, "own", m_server.publish(), layout, skip);
    }
    bool load(std::string_view country = "KR", int layout = 1, int skip = 0) {
        request(country, layout, skip);
        finishRequests();
        return more().isReady();
    }
    static MoreManager& more() { return *MoreManager::getInstance(); }
    static Texts shownApps(bool installedOnly = false) {
        Texts ids;
        // There is no list until the manager is ready, and value() throws then, so load first.
        const MoreManager::Showing showing = more().getIconlist().value();
        for (const _IconInfo& icon : showing.icons) {
            if (icon.installed || !installedOnly) ids.push_back(icon.package);
        }
        return ids;
    }
    /// Requests of a launch that finds the writable folder as the last one left it.
    std::size_t requestsOfALaunch(bool ready) {
        // Drops what is held in memory, so that only files on disk can save a request.
        MoreManager::closeInstance();
        textures().clear();
        const std::size_t before = m_server.requests().size();
        EXPECT_EQ(load(), ready);
        return m_server.requests().size() - before;
    }
    std::string lastStorePage() const {
        const auto call = std::find_if(m_host.calls.rbegin(), m_host.calls.rend(),
                                       [](const auto& made) { return made.method == "cross_goMarketApp"; });
        return call == m_host.calls.rend() ? "" : std::get<std::string>(call->arguments.at(1));
    }

    CatalogueServer m_server;
    Json::Value& m_catalogue = m_server.catalogue;
};

TEST_F(MoreGames, TheTwelfthAppThatSuitsMakesItReady) {
    // The other eleven apps suit, so this one decides whether there are twelve. It is put back to
    // plain before each case, which leaves one changed member at a time.
    Json::Value& last = m_catalogue["PACKAGE"][11];
    const Json::Value plain = last;
    // The own app is recognised without regard to case. Under a deny list the country "null" is
    // admitted but an empty one is not. The iOS list has no effect here because the set-up names
    // AOS_PACKAGE, and sharing the picture of app0 does not rule an app out.
    const std::tuple<const char*, Json::Value, const char*, bool> cases[] = {
        {"AOS_PACKAGE", "OWN", "KR", false},
        {"AOS_PACKAGE", 5, "KR", false},
        {"IMG_URL", "Empty", "KR", false},
        {"AOS_DENY_CONTRY_CODE", "kr", "KR", false},
        {"AOS_DENY_CONTRY_CODE", "KR", "null", true},
        {"AOS_DENY_CONTRY_CODE", "KR", "", false},
        {"AOS_ALLOW_CONTRY_CODE", "US|KR", "KR", true},
        {"AOS_ALLOW_CONTRY_CODE", "US", "KR", false},
        {"IOS_ALLOW_CONTRY_CODE", "US", "KR", true},
        {"IMG_URL", m_server.url("/img/app0"), "KR", true}};
    for (const auto& [member, value, country, ready] : cases) {
        last = plain;
        last[member] = value;
        EXPECT_EQ(load(country), ready) << member << ' ' << toCompactJson(value) << ' ' << country;
    }
}

TEST_F(MoreGames, ACatalogueOfAnyOtherShapeIsNeverReady) {
    const Json::Value whole = m_catalogue;
    const std::pair<const char*, Json::Value> cases[] = {
        {"DENY_APPID", "a|Own"}, {"X_IMG_URL", 1}, {"PACKAGE", whole}, {"PACKAGE", "text"}};
    for (const auto& [member, value] : cases) {
        m_catalogue = whole;
        m_catalogue[member] = value;
        EXPECT_FALSE(load()) << member;
        EXPECT_FALSE(more().getIconlist());
    }
    // The bare array of apps, without the object around it.
    m_catalogue = whole["PACKAGE"];
    EXPECT_FALSE(load());
}

TEST_F(MoreGames, AFailedOrDamagedImageIsFetchedAgainAndNothingElse) {
    m_server.serve("/img/app3.png", "not found", 404);
    m_server.serve("/img/app5.png", "not a picture");
    const std::string picture = std::string(asText(encodePng(solidImage(40, 40, CatalogueServer::kPictureColor))));
    m_server.handle("/img/app7.png", [&picture](const auto&) {
        return LoopbackServer::Reply{.body = picture.substr(0, picture.size() / 2), .announced = picture.size()};
    });
    m_data.write("app9.png", "damaged on disk");
    // The catalogue, six pictures of the scene and eleven icons: app9 is not requested, because
    // its damaged file is present.
    EXPECT_EQ(requestsOfALaunch(false), 1U + 6 + 11);
    EXPECT_FALSE(std::filesystem::exists(m_data.path() / "app7.png")) << "half an image";
    EXPECT_FALSE(std::filesystem::exists(m_data.path() / "app5.png")) << "not an image";
    m_server.picture("app3", {40, 40});
    m_server.picture("app7", {40, 40});
    // The catalogue again, with app3, app5 and app7, none of which left a file behind.
    EXPECT_EQ(requestsOfALaunch(false), 4U);
    m_server.picture("app5", {40, 40});
    // The catalogue and app5. Now no file is missing, and the check of the pictures finds app9
    // damaged and removes it, so this launch is still not ready; the next one fetches app9.
    EXPECT_EQ(requestsOfALaunch(false), 2U);
    EXPECT_FALSE(std::filesystem::exists(m_data.path() / "app9.png"));
    EXPECT_EQ(requestsOfALaunch(true), 2U);
    EXPECT_EQ(requestsOfALaunch(true), 1U);
}

TEST_F(MoreGames, EachPictureOfALargeCatalogueIsFetchedOnceAndCheckedOnce) {
    // Three thousand apps share twenty icons, and only the first hundred are read.
    std::vector<std::string> icons;
    for (int i = 0; i < 20; ++i) icons.push_back(m_server.picture("shared" + std::to_string(i), {40, 40}));
    m_catalogue["PACKAGE"] = Json::arrayValue;
    for (int i = 0; i < 3000; ++i) m_server.addApp("app" + std::to_string(i), icons[i % icons.size()]);
    // The last app lies beyond the hundred that are read, so its own picture must not add a
    // request.
    m_catalogue["PACKAGE"][2999]["IMG_URL"] = m_server.picture("late", {40, 40});
    // The first launch fetches the catalogue, six scene pictures and twenty icons; the second
    // finds the pictures on disk but checks all 26 again.
    for (const std::size_t requests : {1U + 6 + 20, 1U}) {
        const std::size_t checks = imagesChecked();
        EXPECT_EQ(requestsOfALaunch(true), requests);
        EXPECT_EQ(imagesChecked() - checks, 6U + 20);
    }
    const Texts ids = shownApps();
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 12U);
}

TEST_F(MoreGames, PicturesKeepToTheirBoundsOnDisk) {
    std::mt19937 noise(7);
    const auto servePicture = [&](const std::string& name, int side) {
        Image image(side, side);
        // Random colours hardly compress, so a side of 500 gives at least about 500 x 500 x 3 =
        // 750,000 bytes, and twelve of them exceed the 8 MiB tested below. The fixed seed keeps
        // the sizes the same from run to run.
        for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = i % 4 == 3 ? 255 : noise();
        m_server.serve("/img/" + name + ".png", std::string(asText(encodePng(image))));
    };
    // Each about a megabyte, together more than the catalogue may keep; and one too large to be kept at all.
    for (int i = 0; i < 12; ++i) servePicture("app" + std::to_string(i), 500);
    servePicture("backing", 600);
    EXPECT_FALSE(load());
    std::uintmax_t kept = 0;
    for (const auto& file : std::filesystem::directory_iterator(m_data.path())) {
        if (file.path().extension() == ".png") kept += file.file_size();
    }
    EXPECT_GT(kept, 6U << 20) << kept;
    EXPECT_LE(kept, 8U << 20) << kept;
    EXPECT_FALSE(std::filesystem::exists(m_data.path() / "backing.png"));
}

TEST_F(MoreGames, RepliesToAnOlderSetUpOrAClosedManagerDoNothing) {
    request();
    // Replaces the first set-up before its reply is handled. Two requests in all show that the
    // older catalogue started no image requests.
    setUpMoreGames("AOS_PACKAGE", "png", "KR", "own", m_server.url("/missing"), 1, 0);
    finishRequests();
    EXPECT_EQ(m_server.requests().size(), 2U);

    more().setMoreJson(toCompactJson(m_catalogue));
    MoreManager::closeInstance();
    finishRequests();
    EXPECT_EQ(m_data.read("app0.png"), "");
}

TEST_F(MoreGames, AnIncompleteSetUpCallIsIgnored) {
    const std::string url = m_server.url("/catalogue");
    // Each call has one unusable argument: the member name, the image type, the app's own id or
    // the address.
    setUpMoreGames("other", "png", "KR", "own", url, 1, 0);
    setUpMoreGames("iOS_APPID", "gif", "KR", "own", url, 1, 0);
    setUpMoreGames("iOS_APPID", "webp", "KR", "", url, 1, 0);
    setUpMoreGames("iOS_APPID", "webp", "KR", "own", "", 1, 0);
    EXPECT_EQ(http().pending(), 0U);
}

TEST_F(MoreGames, OnlyTheFirstAnswerDependsOnTheRate) {
    // A new set-up makes the next answer a first one again: rate 100 gives yes, while rate 0 or a
    // skip of 1 gives no. The second answer is yes in all three cases.
    for (const auto& [rate, skip, first] : {std::tuple{100, 0, true}, {0, 0, false}, {100, 1, false}}) {
        m_catalogue["RATE"] = rate;
        load("KR", 1, skip);
        EXPECT_EQ(more().isMoreViewOk(), first);
        EXPECT_TRUE(more().isMoreViewOk());
    }
}

TEST_F(MoreGames, EachShowingDrawsTwelveDifferentAppsAndKeepsTheInstalledMarks) {
    more().setPackagename("APP7");
    load();
    more().package_install_check();
    EXPECT_EQ(shownApps(true), Texts{"app7"});

    m_server.addApp("app12");
    load();
    std::set<std::string> everShown;
    // Each draw leaves out one app of thirteen, so two draws that leave out different apps are
    // enough to show them all.
    for (int second = 1; second <= 8; ++second) {
        fixWallClock(WallTime(std::chrono::seconds(second)));
        const Texts ids = shownApps();
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 12U);
        everShown.insert(ids.begin(), ids.end());
    }
    EXPECT_EQ(everShown.size(), 13U);
}

TEST_F(MoreGames, TheSplashLeadsToItFromTheSecondLaunchUnlessAnInvitationWaits) {
    // The order matters, as each start() counts as a launch: the first goes to the menu, the
    // second does too because of the invitation, and the third reaches the scene, which also turns
    // the cross flag off.
    for (const auto& [invited, toMoreGames] : {std::pair{false, false}, {true, false}, {false, true}}) {
        start();
        load();
        app().m_invitedAtLogin = invited;
        CrossManager::getInstance()->setCrossOn(true);
        EXPECT_TRUE(toMoreGames ? reaches<MoreScene>(5) : reaches<Menu>(5));
        EXPECT_NE(CrossManager::getInstance()->getCrossOn(), toMoreGames);
    }
}

TEST_F(MoreGames, IconsFillTheGridFromTheBottomLeftAndOpenTheirStorePages) {
    start();
    // Layout 1 has three columns, 236 apart, and rows 229 apart. Icon 5 is therefore in column 2
    // of row 1, at 84 + 472 = 556 and 290 + 229 = 519, and icon 9 starts row 3.
    const std::tuple<int, int, Vec2> cases[] = {
        {1, 0, {84, 290}}, {1, 5, {556, 519}}, {1, 9, {84, 977}}, {0, 5, {644, 400}}, {0, 6, {72, 765}}};
    for (const auto& [layout, icon, place] : cases) {
        load("KR", layout);
        director().replaceScene(MoreScene::scene());
        step();
        tap(place);
        EXPECT_EQ(lastStorePage(), shownApps()[icon]) << place;
    }
}

TEST_F(MoreGames, AnInstalledAppIsDimmedAndMarked) {
    start();
    load();
    // The first app of the draw stands at the bottom left, where the pixels are read.
    more().setPackagename(shownApps()[0]);
    more().package_install_check();
    show(createLayer<MoreScene>());
    const Image frame = capture();
    EXPECT_NEAR(pixelAt(frame, {84, 300}).g, 29, 1);
    EXPECT_EQ(pixelAt(frame, {84, 260}), CatalogueServer::kPictureColor) << "the mark";
    EXPECT_EQ(pixelAt(frame, {320, 300}), CatalogueServer::kPictureColor) << "the next app";
}

TEST_F(MoreGames, StartCloseAndBackEachHandOverToTheMenuOnce) {
    start();
    load();
    const std::function<void()> ways[] = {[] { tap({646, 35}); }, [] { tap({680, 1270}); }, pressBack};
    for (const auto& leave : ways) {
        m_menusMade = 0;
        director().replaceScene(MoreScene::scene());
        step();
        leave();
        // A tap on an icon and a second leave during the change of scene must neither open a store
        // page nor make another menu.
        tap({84, 290});
        leave();
        EXPECT_TRUE(reaches<Menu>(2));
        EXPECT_EQ(m_menusMade, 1);
        EXPECT_EQ(lastStorePage(), "");
    }
}

}  // namespace
}  // namespace orb
