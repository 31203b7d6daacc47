/*
 * Tests how the core finds its language, texts, sounds, animations and settings, and how the
 * loading layer takes the game from one scene to the next. Files and host answers that the launch
 * should see are written before it. The loading tests replace the scene factories by ones that
 * note each scene they make, then request a scene from a shown layer and let time run through the
 * loading and the fade. Sheets and textures sit in shared caches, which a test clears when it
 * needs files to be read anew.
 */
#include <fmt/core.h>

#include "app/CoreTest.h"
#include "app/device/Language.h"
#include "app/resources/LoadingLayer.h"
#include "app/resources/SceneFactories.h"
#include "engine/audio/Audio.h"
#include "engine/base/Report.h"
#include "engine/files/Files.h"
#include "engine/nodes/Skeleton.h"
#include "engine/render/TextureCache.h"
#include "kit/widgets/Notice.h"

namespace orb {
namespace {

using testing::ElementsAre;

TEST(LanguageTest, TheDeviceLanguageChoosesFolderStringFilesAndCode) {
    // Each row holds the device's language, then the folder, the code in string file names and the
    // language code. Case does not matter, and a hyphen separates as an underscore does. Chinese
    // is traditional for TW, HK and Hant and otherwise simplified; "id" is an alias of "in".
    // Unknown codes, the lone letter "k" and an empty text fall back to English.
    const char* const cases[][4] = {
        {"ko", "kor", "k", "ko"},
        {"KO_kr", "kor", "k", "ko"},
        {"ja", "ja", "j", "ja"},
        {"zh", "zh_cn", "zh_cn", "zh_cn"},
        {"zh_CN", "zh_cn", "zh_cn", "zh_cn"},
        {"zh-hans", "zh_cn", "zh_cn", "zh_cn"},
        {"zh_SG", "zh_cn", "zh_cn", "zh_cn"},
        {"zh_TW", "zh_tw", "zh_tw", "zh_tw"},
        {"zh_HK", "zh_tw", "zh_tw", "zh_tw"},
        {"zh-Hant", "zh_tw", "zh_tw", "zh_tw"},
        {"zh-hk", "zh_tw", "zh_tw", "zh_tw"},
        {"es_MX", "es", "es", "es"},
        {"ru", "ru", "ru", "ru"},
        {"pt_BR", "pt", "pt", "pt"},
        {"de", "de", "de", "de"},
        {"fr", "fr", "fr", "fr"},
        {"it", "it", "it", "it"},
        {"th", "th", "th", "th"},
        {"in", "in", "in", "in"},
        {"id_ID", "in", "in", "in"},
        {"vi", "vi", "vi", "vi"},
        {"hi", "hi", "hi", "hi"},
        {"tr", "tr", "tr", "tr"},
        {"pl", "en", "e", "en"},
        {"k", "en", "e", "en"},
        {"", "en", "e", "en"},
    };
    for (const auto& [device, folder, fileCode, code] : cases) {
        EXPECT_EQ(classifyLanguage(device).folder, std::string("gfx/game/") + folder) << device;
        EXPECT_EQ(classifyLanguage(device).fileCode, fileCode) << device;
        EXPECT_EQ(classifyLanguage(device).code, code) << device;
    }
}

using ResourcesTest = CoreTest;

TEST_F(ResourcesTest, TextsComeFromTheLanguagesFilesAndTheFirstFileWins) {
    // Both keys get the same text, so the value of "both" tells which file it came from, and the
    // file's own key proves that the file was read at all.
    const auto table = [](const char* text, const char* ownKey) {
        return fmt::format(
            "<plist><dict><key>both</key><string>{0}</string><key>{1}</key><string>{0}</string></dict></plist>", text,
            ownKey);
    };
    m_assets.write("raw/gm_string_zh_tw.xml", table("one|two", "first"));
    m_assets.write("raw/string_zh_tw.xml", table("three", "second"));
    // Hong Kong uses the traditional Chinese files written above, whose names end in zh_tw.
    m_host.answers["getLanguage"] = std::string("zh_HK");
    launch();
    // Pictures are sought in the language's folder before the English one, which fills in what the
    // language lacks.
    EXPECT_THAT(files().getSearchPaths(), ElementsAre("gfx/game/small", "gfx/game/zh_tw", "gfx/game/en"));
    // The bar in the file's text comes out as a line break.
    EXPECT_EQ(localText("both"), "one\ntwo");
    EXPECT_EQ(app().getstringDataStr("second"), "three");
    EXPECT_EQ(app().getstringDataStr("appname"), "");
}

TEST_F(ResourcesTest, BusySoundsKeepTheirIntervalAndTheSwitchesAreObeyed) {
    launch();
    const auto plays = [](const char* key) { return app().playSoundEffect(key) != 0; };
    // The click has no interval, so it may sound twice in a row.
    EXPECT_TRUE(plays("BTN_CLICK") && plays("BTN_CLICK"));
    EXPECT_FALSE(plays("UNKNOWN"));

    app().setSoundOn(false);
    // A sound refused by the switch does not begin its interval, as it plays at once when the
    // switch is on again. After that it is still held back at 1.1 s and free at 1.2 s.
    EXPECT_FALSE(plays("SND_GAME_BLOCK_REMOVE"));
    app().setSoundOn(true);
    EXPECT_TRUE(plays("SND_GAME_BLOCK_REMOVE"));
    wait(1.1f);
    EXPECT_FALSE(plays("SND_GAME_BLOCK_REMOVE"));
    wait(0.1f);
    EXPECT_TRUE(plays("SND_GAME_BLOCK_REMOVE"));

    app().playBackgroundTrack("snd01.wav");
    EXPECT_EQ(audio().getMusic(), "mfx/snd01.wav");
    app().setMusicOn(false);
    app().playBackgroundTrack("snd02.wav");
    EXPECT_EQ(audio().getMusic(), "");
}

TEST_F(ResourcesTest, AnimationsAreMadeOfTheLoadedSheets) {
    launch();
    loadSheets(SheetGroup::Play);
    // Pictures 01 to 05 are asked for. The missing fifth is reported and left out, so four frames
    // remain.
    const SpriteFrameList frames = app().getAnimation("effect/color%02d.webp", 5, 1);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0]->name, "effect/color01.webp");
    EXPECT_THAT(takeBadAssets(), ElementsAre("effect/color05.webp"));

    app().createWithFile("spine/reward.json", "spine/reward.atlas", 2);
    // The second call asks for scale 1 but gets the data that the first call loaded at scale 2.
    EXPECT_EQ(app().createWithFile("spine/reward.json", "spine/reward.atlas", 1)->getData()->getScale(), 2);
}

TEST_F(ResourcesTest, SettingsComeFromTheAssetsAndThenFromTheDataFolder) {
    m_assets.write("settings.json", R"({"helpPage": "https://a.example", "rewardServer": {"host": "a.example"}})");
    // The data folder overrides the assets value by value: the port joins the host given there,
    // while a help page that is no text leaves the earlier one in place. The save key is read as
    // hex in either case, so 0102Ff becomes 1, 2, 255. The mask, which is no hex, and the one-byte
    // envelope key leave the defaults.
    m_data.write("settings.json", R"({"helpPage": 5, "rewardServer": {"port": 81}, "saveKey": "0102Ff",
                                      "downloadListMask": "zz", "envelopeKey": "01"})");
    launch();
    EXPECT_EQ(settings().helpPage, "https://a.example");
    EXPECT_EQ(settings().rewardServer.url("/x"), "http://a.example:81/x");
    // A server without a host gives an empty address.
    EXPECT_EQ(settings().consentServer.url("/x"), "");
    EXPECT_THAT(settings().saveKey, ElementsAre(1, 2, 255));
    // The save begins with a brace combined with the first key byte, 1, so the key from the data
    // folder was in use when it was written.
    EXPECT_EQ(m_data.read("vtsave0.sav")[0], '{' ^ 1);
    EXPECT_EQ(settings().downloadListMask, Settings().downloadListMask);
    EXPECT_EQ(settings().envelopeKey, Settings().envelopeKey);
}

class LoadingTest : public CoreTest {
protected:
    void SetUp() override {
        launch();
        // These factories stand in for the real scenes and note their names, so m_made lists the
        // scenes in the order they were made.
        sceneFactories().menu = [this] { return made("menu"); };
        sceneFactories().play = [this] { return made("play"); };
        m_caller = show(createLayer<VtLayer>());
    }

    RefPtr<Scene> made(const char* name) {
        m_made.push_back(name);
        return Scene::create(createLayer<VtLayer>());
    }

    RefPtr<VtLayer> m_caller;
    std::vector<std::string> m_made;
};

TEST_F(LoadingTest, OneRequestAtATimeLoadsItsSheetsAndFadesToItsScene) {
    // The first request wins: the repeated one and the one for the menu are ignored while it is
    // under way, and the caller takes no more touches.
    loadScene(m_caller, LoadTarget::Play);
    loadScene(m_caller, LoadTarget::Play);
    loadScene(m_caller, LoadTarget::Menu);
    EXPECT_FALSE(m_caller->m_touchInput);
    wait(0.3f);
    EXPECT_TRUE(director().isSwitching());
    wait(1);
    EXPECT_THAT(m_made, ElementsAre("play"));
    EXPECT_TRUE(spriteFrames().isSheetLoaded("gameui.plist"));
    EXPECT_FALSE(m_caller->isRunning());

    loadScene(show(createLayer<VtLayer>()), LoadTarget::Play);
    // The sheets are still loaded from the first time, so 0.15 s is enough for the scene to be
    // made.
    wait(0.15f);
    EXPECT_THAT(m_made, ElementsAre("play", "play"));
}

TEST_F(LoadingTest, TheMenuGivesBackThePlaySheetsAfterItsFadeAndPlayLoadsThemAgain) {
    const auto playSheetsLoaded = [] {
        // Frames and textures have separate caches, so both are asked.
        return spriteFrames().isSheetLoaded("game.plist") && textures().find("effect.pvr.ccz");
    };
    loadScene(m_caller, LoadTarget::Menu);
    wait(1);
    loadScene(show(createLayer<VtLayer>()), LoadTarget::Play);
    wait(1);
    EXPECT_TRUE(playSheetsLoaded());
    EXPECT_TRUE(spriteFrames().isSheetLoaded("menu.plist"));

    loadScene(show(createLayer<VtLayer>()), LoadTarget::Menu);
    // Time is counted from the start of the fade. After 0.4 s it still runs and the play sheets
    // must remain, as the outgoing scene can still be seen; 0.3 s later it is over and they are
    // gone.
    ASSERT_TRUE(runUntil([] { return director().isSwitching(); }));
    wait(0.4f);
    EXPECT_TRUE(director().isSwitching());
    EXPECT_TRUE(playSheetsLoaded());
    wait(0.3f);
    EXPECT_FALSE(spriteFrames().isSheetLoaded("game.plist"));
    EXPECT_EQ(textures().find("effect.pvr.ccz"), nullptr);
    EXPECT_EQ(spriteFrames().find("effect/boom00.webp"), nullptr);
    EXPECT_TRUE(spriteFrames().isSheetLoaded("menu.plist"));

    loadScene(show(createLayer<VtLayer>()), LoadTarget::Play);
    wait(1);
    // The sheets given back must be loaded anew for this second visit to play.
    EXPECT_TRUE(playSheetsLoaded());
    EXPECT_THAT(m_made, ElementsAre("menu", "play", "menu", "play"));
}

TEST_F(LoadingTest, ADamagedSheetIsNamedAtOnceAndTheMenuGoesOnWithoutItWhileAPlayIsRefused) {
    // The last column is the scene that is still made despite the damaged file, or null where the
    // request is refused.
    const std::tuple<const char*, LoadTarget, const char*> cases[] = {{"bg.pvr.ccz", LoadTarget::Menu, "menu"},
                                                                      {"shop.plist", LoadTarget::Menu, "menu"},
                                                                      {"game.pvr.ccz", LoadTarget::Play, nullptr},
                                                                      {"gameui.plist", LoadTarget::Play, nullptr}};
    for (const auto& [file, target, made] : cases) {
        // With the caches emptied, the loader has to read the damaged file and cannot use a copy
        // loaded by an earlier row.
        spriteFrames().clear();
        textures().clear();
        m_made.clear();
        // Cut short, an archive still begins as one packed with the game's key.
        const Bytes whole = files().read(file).value();
        // The whole file is read first, since the shortened copy then takes its place in the
        // search. Removing the copy brings the whole one back.
        const auto damaged = m_assets.write(file, ByteView(whole).first(whole.size() / 2));
        const std::string errors = errorsOf([&] {
            loadScene(m_caller, target);
            wait(0.3f);
        });
        EXPECT_EQ(shownNotice(), "Picture file damaged: " + damaged.string()) << file;
        EXPECT_THAT(errors, testing::HasSubstr(file)) << "standard error";
        EXPECT_THAT(takeBadAssets(), testing::Contains(file));
        EXPECT_EQ(m_made, made ? std::vector<std::string>{made} : std::vector<std::string>{}) << file;
        // No target is left behind, so the loading layer is free for the next request.
        EXPECT_EQ(app().m_loadingLayer->getTarget(), LoadTarget::None) << file;

        // The caller that stays takes input again and may ask once the file is mended.
        if (made) m_caller = show(createLayer<VtLayer>());
        EXPECT_TRUE(m_caller->m_touchInput) << file;
        std::filesystem::remove(damaged);
        loadScene(m_caller, target);
        wait(1);
        // The menu has been made twice, once without the damaged sheet and once after the repair;
        // play only after the repair.
        EXPECT_EQ(m_made.size(), made ? 2U : 1U) << file;
        m_caller = show(createLayer<VtLayer>());
    }
}

TEST_F(LoadingTest, AWrongArchiveKeyIsNamedAtLaunchAndTheMenuStillOpens) {
    // SetUp has launched the core already, so it is stopped and the caches are emptied before the
    // launch that reads the wrong key.
    stopCore();
    spriteFrames().clear();
    textures().clear();
    m_assets.write("settings.json", R"({"textureArchiveKey": "00112233445566778899aabbccddeeff"})");
    const std::string errors = errorsOf([this] { launch(); });
    const std::string common = files().find("common.pvr.ccz")->string();
    // Standard error names common.pvr.ccz while the notice names lang.pvr.ccz, so the notice is no
    // full list of the archives that failed.
    EXPECT_THAT(errors, testing::HasSubstr("common.pvr.ccz: does not open with the texture-archive key: " + common));
    EXPECT_EQ(shownNotice(), "Picture file locked with another key: " + files().find("lang.pvr.ccz")->string());
    takeBadAssets();

    sceneFactories().menu = [this] { return made("menu"); };
    loadScene(m_caller = show(createLayer<VtLayer>()), LoadTarget::Menu);
    wait(1);
    EXPECT_THAT(m_made, ElementsAre("menu"));
    EXPECT_THAT(shownNotice(), testing::HasSubstr("shop.pvr.ccz"));
    // The notice disappears by itself after its time.
    wait(kNoticeSeconds);
    EXPECT_EQ(shownNotice(), "");
    takeBadAssets();
}

TEST_F(LoadingTest, ACallerThatIsReplacedDoesNotBlockTheNextRequest) {
    loadScene(m_caller, LoadTarget::Play);
    // The caller is replaced before its load has finished. Its request lapses, so play is never
    // made and the menu can be asked for at once.
    m_caller = show(createLayer<VtLayer>());
    loadScene(m_caller, LoadTarget::Menu);
    wait(1);
    EXPECT_THAT(m_made, ElementsAre("menu"));
}

TEST_F(LoadingTest, AnInvitationOutsideTheMenuLoadsIt) {
    app().setMainLayer(m_caller);
    // With the menu active the invitation is only remembered and no scene is made. In the second
    // pass the same message must make exactly one.
    for (const bool inMenu : {true, false}) {
        app().m_menuActive = inMenu;
        AppManager::setGameMessage(R"({"cmd": "googleinviteed"})");
        wait(0.5f);
        EXPECT_TRUE(app().m_invited);
        EXPECT_EQ(m_made.size(), inMenu ? 0u : 1u);
    }
}

}  // namespace
}  // namespace orb
