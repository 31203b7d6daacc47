/*
 * Checks the built pictures, fonts and animations against the code that uses them. File names come
 * from walking the built asset folder and picture names from scanning the sources, so a new file
 * or literal is covered without a change here. The sheet tests compare sets of frame names, the
 * font tests measure labels, and the last test draws a scene and looks at its pixels.
 */
#include <regex>
#include <set>

#include "app/config/Keys.h"
#include "engine/files/Files.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Skeleton.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/text/BitmapLabel.h"
#include "support/EngineTest.h"

namespace orb {
namespace {

namespace fs = std::filesystem;

class PictureTest : public EngineTest {
protected:
    // The sheets are encrypted archives, so the key has to be set before a test loads one.
    PictureTest() { textures().setArchiveKey(kDefaultTextureArchiveKey); }

    static std::vector<std::string> builtFiles(std::string_view suffix) {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(builtAssetFolder())) {
            // Names are relative to the asset folder, the form in which the engine is asked for
            // them.
            const std::string name = entry.path().lexically_relative(builtAssetFolder()).string();
            if (name.ends_with(suffix)) names.push_back(name);
        }
        return names;
    }

    static std::set<std::string> frameNames(const std::string& frameList) {
        std::set<std::string> names;
        for (const auto& frame : readFrameList(frameList)) names.insert(frame->name);
        // The names are copies, so the textures can go; otherwise the sheets of all languages
        // would pile up in memory.
        textures().clear();
        return names;
    }

    /// Those spelt out whole; a name with a placeholder is left to the tests of its screen.
    static std::set<std::string> picturesNamedInCode() {
        // Matches one folder and one file name between quotes. A percent sign or brace is not a
        // word character, so names with placeholders fall through, as do paths with a second
        // slash.
        const std::regex literal(R"re("(\w+/\w+\.(webp|png))")re");
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(sourceFolder() / "src")) {
            const Bytes bytes = readFile(entry.path()).value_or(Bytes());
            const std::string code(bytes.begin(), bytes.end());
            // Submatch 1 is the name without its quotes.
            names.insert(std::sregex_token_iterator(code.begin(), code.end(), literal, 1), {});
        }
        return names;
    }
};

TEST_F(PictureTest, EverySheetLoadsAndEveryLanguageHasTheSamePictures) {
    const auto textureFiles = builtFiles(".pvr.ccz");
    // Without this an empty asset folder would pass, as the loop would have nothing to check.
    ASSERT_FALSE(textureFiles.empty());
    for (const std::string& texture : textureFiles) {
        // Cut at the first dot, so both extensions go: x/lang.pvr.ccz becomes x/lang.plist.
        const std::string list = texture.substr(0, texture.find('.')) + ".plist";
        const auto names = frameNames(list);
        EXPECT_FALSE(names.empty()) << list;
        if (list.ends_with("/lang.plist")) {
            EXPECT_EQ(names, frameNames("gfx/game/en/lang.plist")) << list;
        }
    }
}

TEST_F(PictureTest, EveryPictureNamedInTheCodeExistsInEveryLanguage) {
    auto wanted = picturesNamedInCode();
    // A name known to be in the sources, which shows that the scan found something.
    ASSERT_TRUE(wanted.contains("common/btn_close.webp"));
    // Pictures in the shared sheets are struck off first. What is left must exist for each
    // language: in its own sheet, as a loose file, or as a file beside the sheet.
    for (const std::string& list : builtFiles(".plist")) {
        if (!list.starts_with("gfx/game/small/")) continue;
        for (const std::string& name : frameNames(list)) wanted.erase(name);
    }
    const auto languageLists = builtFiles("/lang.plist");
    EXPECT_EQ(languageLists.size(), 16u);
    for (const std::string& list : languageLists) {
        const auto frames = frameNames(list);
        for (const std::string& name : wanted) {
            EXPECT_TRUE(frames.contains(name) || files().exists(name) || files().exists(siblingAsset(list, name)))
                << name << " beside " << list;
        }
    }
}

// The fixture fails a test in which the engine reports a damaged file or a missing glyph.
TEST_F(PictureTest, FontsHavePrintableAsciiAndLoosePicturesDecode) {
    std::string printable;
    // The loop ends with c at 127, which still fits a signed char.
    for (char c = ' '; c <= '~'; ++c) printable += c;
    for (const char* font : {"fonts/num1.fnt", "fonts/num2.fnt", "fonts/twfont.fnt", "fonts/vtarial.fnt"}) {
        EXPECT_GT(BitmapLabel::create(font, printable)->getContentSize().width, 0) << font;
    }
    for (const std::string& picture : builtFiles(".webp")) EXPECT_TRUE(textures().load(picture)) << picture;
}

TEST_F(PictureTest, LongNumbersFitTheirPanels) {
    struct Place {
        const char* font;
        const char* text;
        float scale;
        float room;
    };
    // Each text is a long one for its place, with the scale and the width it has there. The first
    // row lets 5000 be 80 / 0.464, about 172 units wide, before scaling.
    for (const auto& [font, text, scale, room] : {
             Place{"fonts/num1.fnt", "5000", 0.464F, 80},      // a stage on the map
             Place{"fonts/num1.fnt", "999999", 0.377F, 110},   // the menu's gold
             Place{"fonts/num1.fnt", "48:00:00", 0.247F, 84},  // a chest's countdown
             Place{"fonts/num1.fnt", "888", 0.348F, 48},       // a goal between two jewels
             Place{"fonts/num2.fnt", "88,888,888", 0.339F, 154},
             Place{"fonts/twfont.fnt", "20:00:00", 0.728F, 108},
             Place{"fonts/twfont.fnt", "88", 0.849F, 34},
             Place{"fonts/vtarial.fnt", "ID : 000-00000D000000", 0.5625F, 384},
         }) {
        EXPECT_LE(BitmapLabel::create(font, text)->getContentSize().width * scale, room) << text;
    }
}

TEST_F(PictureTest, TheBonusTrailAndTheRewardAnimationShow) {
    needGl();
    constexpr Vec2 kTrail{200, 600};
    constexpr Vec2 kReward{500, 600};
    // On a black background, red at the two points below can only come from the effects.
    auto* layer = show(LayerColor::create({0, 0, 0, 255}));
    layer->add(ParticleSystem::create("par/bonus.plist"), kTrail);
    layer->add(SkeletonAnimation::create(SkeletonData::load("spine/reward.json", "spine/reward.atlas")), kReward)
        ->setAnimation("animation", true);
    // Gives the particles and the animation time to appear before the screen is captured.
    wait(0.5F);
    const Image screen = capture();
    EXPECT_GT(pixelAt(screen, kTrail).r, 128);
    EXPECT_GT(pixelAt(screen, kReward).r, 128);
}

}  // namespace
}  // namespace orb
