#include <set>

#include "app/config/Keys.h"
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
    PictureTest() { textures().setArchiveKey(kDefaultTextureArchiveKey); }

    static std::vector<std::string> builtFiles(std::string_view suffix) {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(builtAssetFolder())) {
            const std::string name = entry.path().lexically_relative(builtAssetFolder()).string();
            if (name.ends_with(suffix)) names.push_back(name);
        }
        return names;
    }

    static std::set<std::string> frameNames(const std::string& frameList) {
        std::set<std::string> names;
        for (const auto& frame : readFrameList(frameList)) names.insert(frame->name);
        textures().clear();
        return names;
    }
};

TEST_F(PictureTest, EverySheetLoadsAndEveryLanguageHasTheSamePictures) {
    const auto textureFiles = builtFiles(".pvr.ccz");
    ASSERT_FALSE(textureFiles.empty());
    for (const std::string& texture : textureFiles) {
        const std::string list = texture.substr(0, texture.find('.')) + ".plist";
        const auto names = frameNames(list);
        EXPECT_FALSE(names.empty()) << list;
        if (list.ends_with("/lang.plist")) {
            EXPECT_EQ(names, frameNames("gfx/game/en/lang.plist")) << list;
        }
    }
}

// The fixture fails a test in which the engine reports a damaged file or a missing glyph.
TEST_F(PictureTest, FontsHaveDigitsAndLoosePicturesDecode) {
    for (const std::string& font : builtFiles(".fnt")) {
        EXPECT_GT(BitmapLabel::create(font, "0123456789,")->getContentSize().width, 0) << font;
    }
    for (const std::string& picture : builtFiles(".webp")) EXPECT_TRUE(textures().load(picture)) << picture;
}

TEST_F(PictureTest, TheBonusTrailAndTheRewardAnimationShow) {
    needGl();
    constexpr Vec2 kTrail{200, 600};
    constexpr Vec2 kReward{500, 600};
    auto* layer = show(LayerColor::create({0, 0, 0, 255}));
    layer->add(ParticleSystem::create("par/bonus.plist"), kTrail);
    layer->add(SkeletonAnimation::create(SkeletonData::load("spine/reward.json", "spine/reward.atlas")), kReward)
        ->setAnimation("animation", true);
    wait(0.5F);
    const Image screen = capture();
    EXPECT_GT(pixelAt(screen, kTrail).r, 128);
    EXPECT_GT(pixelAt(screen, kReward).r, 128);
}

}  // namespace
}  // namespace orb
