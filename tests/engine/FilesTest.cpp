/*
 * Checks how names become files, how writes reach the disk whole, and how damaged or absent assets
 * are survived. Each test writes its inputs into temporary asset and data folders and asks the
 * engine's shared objects for them by name. A failed load leaves the asset's name in a list that
 * takeBadAssets() hands over and empties, so a test has to take it before it provokes the next
 * report. Results of background loads arrive in step(), on the main thread.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/base/Json.h"
#include "engine/base/Report.h"
#include "engine/files/Files.h"
#include "engine/files/Preferences.h"
#include "engine/files/PropertyList.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapLabel.h"
#include "support/EngineTest.h"

namespace orb {
namespace {

using testing::ElementsAre;

using FilesTest = EngineTest;

// An archive opens only under the key it was packed with; one packed with another key counts as
// damaged.
constexpr TextureArchiveKey kKey{1, 2, 3, 4};

// Keeps the first half, 50 of 101 bytes, so that the beginning is intact and only the end is
// missing.
Bytes halfOf(Bytes file) {
    file.resize(file.size() / 2);
    return file;
}

TEST_F(FilesTest, NamesResolveThroughRootsThenSearchPathsInOrder) {
    const TempFolder later;
    files().setRoots({m_assets.path(), later.path()});
    files().addSearchPath("de");
    files().addSearchPath("en");
    m_assets.write("en/a", "en");
    m_assets.write("de/a", "de");
    m_assets.write("en/b", "en");
    // This copy lies directly in the second root and must lose to the one under the first root's
    // search path.
    later.write("b", "later");
    later.write("en/c", "later");
    const auto text = [](const char* name) { return std::string(asText(files().read(name).value())); };
    // a comes from de, which was added before en, b from the first root's en, and c from the
    // second root's en, the only place that has it.
    EXPECT_EQ(text("a") + text("b") + text("c"), "deenlater");
    EXPECT_FALSE(files().exists("en"));
    // A writable name is one plain component: nothing empty, absolute, leading upwards or into a
    // subfolder gives a path.
    for (const char* name : {"", "..", "../a", "/a", "a/b"}) EXPECT_FALSE(files().writablePath(name)) << name;
    EXPECT_FALSE(files().setWritableFolder(later.path() / "b"));
}

TEST_F(FilesTest, PreferencesSurviveAReloadAndDamageReadsAsDefaults) {
    // Two to the power of 40 does not fit into 32 bits, so a value squeezed through an int would
    // come back changed.
    preferences().setInt("big", std::int64_t{1} << 40);
    preferences().setString("name", "오브");
    preferences().setBool("gone", true);
    ASSERT_TRUE(preferences().flush());
    // The removal needs a flush of its own, or the reload would bring the key back from the file.
    preferences().remove("gone");
    ASSERT_TRUE(preferences().flush());
    preferences().unload();
    EXPECT_EQ(preferences().getInt64("big"), std::int64_t{1} << 40);
    EXPECT_EQ(preferences().getString("name"), "오브");
    // A value of another type counts as absent, so the text gives way to the caller's 7.
    EXPECT_EQ(preferences().getInt("name", 7), 7);
    EXPECT_FALSE(preferences().getBool("gone"));

    // An object without its closing brace, a valid document that is no object, and 9999 nested
    // brackets, which would exhaust the stack of a parser that recurses without a limit.
    for (const std::string& damage : {std::string("{\"big\": 1"), std::string("[1]"), std::string(9999, '[')}) {
        m_data.write(Preferences::kFileName, damage);
        preferences().unload();
        // The first damaged file does hold 1 for this key, yet nothing is salvaged from it.
        EXPECT_EQ(preferences().getInt("big", 5), 5);
    }
}

TEST_F(FilesTest, AWriteTakesOverAStaleTemporaryFileButNeverWritesThroughALink) {
    const TempFolder elsewhere;
    const std::filesystem::path outside = elsewhere.write("outside", "theirs");
    // Opening this name for writing would follow the link and overwrite the file outside the data
    // folder.
    std::filesystem::create_symlink(outside, m_data.path() / "vtsave0.sav.tmp");
    m_data.write("preferences.json.tmp", "half a wri");
    for (const char* name : {"vtsave0.sav", "preferences.json"}) {
        EXPECT_TRUE(writeFileAtomically(m_data.path() / name, asBytes("ours"))) << name;
        EXPECT_EQ(m_data.read(name), "ours");
        EXPECT_FALSE(std::filesystem::exists(m_data.path() / (std::string(name) + ".tmp")));
    }
    EXPECT_EQ(elsewhere.read("outside"), "theirs");
}

TEST_F(FilesTest, ALaunchSweepsAwayTemporaryFilesButNotWhatALinkPointsTo) {
    const TempFolder elsewhere;
    const std::filesystem::path outside = elsewhere.write("outside.tmp", "theirs");
    m_data.write("vtsave0.sav.tmp", "cut short");
    std::filesystem::create_symlink(outside, m_data.path() / "vtsi.sav.tmp");
    // A folder stays, contents and all, although its name has the ending that is swept away.
    m_data.write("kept.tmp/inside", "a folder");
    m_data.write("vtsave0.sav", "whole");
    files().removeStaleTemporaryFiles();
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(m_data.path())) {
        left.push_back(entry.path().filename());
    }
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::ranges::sort(left);
    EXPECT_THAT(left, ElementsAre("kept.tmp", "vtsave0.sav"));
    EXPECT_EQ(elsewhere.read("outside.tmp"), "theirs");
}

TEST_F(FilesTest, JsonOfTheWrongShapeReadsAsDefaults) {
    const Json::Value value = parseJson(R"({"n": 1e30, "text": 5, "list": [{"n": 2}], "null": null})").value();
    const JsonView view(value);
    // 1e30 is a valid JSON number but lies far outside the range of int, so the default is given
    // instead of a conversion.
    EXPECT_EQ(view["n"].asInt(-1), -1);
    EXPECT_EQ(view["text"].asString("none"), "none");
    EXPECT_EQ(view["list"][0]["n"].asInt(), 2);
    // A key asked of an array gives an empty view, and so does each step from there, so a long
    // path needs a default only at its end.
    EXPECT_EQ(view["list"]["n"][9]["deep"].asInt(3), 3);
    EXPECT_EQ(view["text"].size(), 0u);
}

TEST_F(FilesTest, TheLoaderCallsBackOnTheMainThreadAndAtOnceWhenCached) {
    m_assets.write("sheet.pvr.ccz", packTextureArchive(solidImage(30, 20, {1, 2, 3, 255}), kKey));
    textures().setArchiveKey(kKey);
    std::vector<Texture*> loaded;
    const auto keep = [&](Texture* texture) { loaded.push_back(texture); };
    textures().loadAsync("sheet.pvr.ccz", keep);
    textures().loadAsync("absent.png", keep);
    textures().waitForLoader();
    // The loader is done with both files, but their callbacks are held back until the next step.
    EXPECT_TRUE(loaded.empty());
    step();
    // The sheet is cached by now, so this callback runs inside the call and adds the third entry
    // without a step.
    textures().loadAsync("sheet.pvr.ccz", keep);
    ASSERT_THAT(loaded, ElementsAre(testing::NotNull(), nullptr, textures().find("sheet.pvr.ccz")));
    EXPECT_EQ(loaded[0]->getSize(), Size(30, 20));
    EXPECT_THAT(takeBadAssets(), ElementsAre("absent.png"));

    textures().loadAsync("dropped.png", keep);
    // Clearing also drops the callback of the load under way, so the count stays at three.
    textures().clear();
    step();
    EXPECT_EQ(loaded.size(), 3u);
}

TEST_F(FilesTest, PicturesLoadedTogetherAreCachedAsIfLoadedOneByOne) {
    m_assets.write("a.pvr.ccz", packTextureArchive(solidImage(30, 20, {1, 2, 3, 255}), kKey));
    m_assets.write("b.png", encodePng(solidImage(8, 4, {4, 5, 6, 255})));
    textures().setArchiveKey(kKey);
    // Cached before the batch is loaded, which must keep this very texture and not replace it.
    Texture* const cached = textures().load("b.png");
    textures().loadTogether(std::vector<std::string>{"a.pvr.ccz", "b.png", "absent.png"});
    ASSERT_NE(textures().find("a.pvr.ccz"), nullptr);
    EXPECT_EQ(textures().find("a.pvr.ccz")->getSize(), Size(30, 20));
    EXPECT_EQ(textures().find("b.png"), cached);
    EXPECT_EQ(textures().find("absent.png"), nullptr);
    EXPECT_THAT(takeBadAssets(), ElementsAre("absent.png"));
}

TEST_F(FilesTest, DamagedAssetsAreReportedOnceByNameAndDrawNothing) {
    const Image image = solidImage(64, 64, {9, 9, 9, 255});
    m_assets.write("sound.png", encodePng(image));
    textures().setArchiveKey(kKey);
    Node* root = show(Node::create());
    using Loader = std::function<void(const std::string&)>;
    const Loader sprite = [&](auto& name) { root->add(Sprite::create(name)); };
    const Loader sheet = [](auto& name) { EXPECT_FALSE(spriteFrames().addSheet(name)); };
    const auto text = [](std::string_view content) { return Bytes(content.begin(), content.end()); };
    // Each case is a name, its content and a way to load it. In outside.plist the picture is
    // whole, but the frame runs from x 60 to 69 in a picture 64 wide.
    const std::tuple<std::string, Bytes, Loader> cases[] = {
        {"cut.png", halfOf(encodePng(image)), sprite},
        {"cut.webp", halfOf(encodeWebp(image)), sprite},
        {"empty.webp", {}, sprite},
        {"cut.pvr.ccz", halfOf(packTextureArchive(image, kKey)), sprite},
        {"foreign.pvr.ccz", packTextureArchive(image, {4, 3, 2, 1}), sprite},
        {"huge.pvr.ccz", text("ORBZ\x7f\xff\xff\xff\x7f\xff\xff\xff"), sprite},
        {"cut.xml", text("<plist><dict><key>a"), [](auto& name) { EXPECT_TRUE(readDictionary(name).empty()); }},
        {"frameless.plist", text("<plist><dict/></plist>"), sheet},
        {"outside.plist",
         text("<plist><dict><key>texture</key><string>sound.png</string><key>frames</key><dict><key>a</key><dict>"
              "<key>x</key><integer>60</integer><key>y</key><integer>0</integer><key>width</key><integer>9</integer>"
              "<key>height</key><integer>9</integer></dict></dict></dict></plist>"),
         sheet},
        {"noise.fnt", text("char id=\npage file=\""), [&](auto& name) { root->add(BitmapLabel::create(name, "1")); }},
        {"still.plist", text("<plist><dict/></plist>"), [&](auto& name) { root->add(ParticleSystem::create(name)); }},
        {"bones.json", text("{\"bones\": 3"),
         [&](auto& name) { root->add(SkeletonAnimation::create(SkeletonData::load(name, name))); }},
    };
    for (const auto& [name, content, load] : cases) {
        m_assets.write(name, content);
        load(name);
        // A second load of the same name must not add a second report.
        load(name);
        EXPECT_THAT(takeBadAssets(), ElementsAre(name));
    }
    step();
    capture();
    EXPECT_EQ(director().getDrawCalls(), 0);
}

TEST_F(FilesTest, SoundGoesOnWithoutADeviceAndReportsDamageWithOne) {
    m_assets.write("noise.wav", "RIFF, but no sound");
    // SDL takes its audio driver from this variable, and with an unknown name no device opens.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(audio().open());
    // Without a device the damage inside the file goes unreported and the effect still gets a
    // number; an absent file gives 0 even then.
    EXPECT_NE(audio().playEffect("noise.wav"), 0u);
    EXPECT_EQ(audio().playEffect("absent.wav"), 0u);
    audio().playMusic("noise.wav", true);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_THAT(takeBadAssets(), ElementsAre("absent.wav"));
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "no-such-card", 1);
    // The ALSA library prints its errors to standard error by default, and a failed open must keep
    // that quiet.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(audio().open());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    unsetenv("AUDIODEV");

    // SDL's dummy driver needs no hardware, so a device is open from here on and the damaged sound
    // is noticed.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio().open());
    audio().stopEffect(audio().playEffect("noise.wav"));
    EXPECT_THAT(takeBadAssets(), ElementsAre("noise.wav"));
}

}  // namespace
}  // namespace orb
