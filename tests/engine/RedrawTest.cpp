#include <GLES2/gl2.h>
#include <gmock/gmock.h>

#include <limits>

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"

namespace orb {
namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kGrey{90, 90, 90, 255};
constexpr std::array<Vec2, 3> kTriangle{{{0, 0}, {60, 0}, {30, 50}}};

// A draw's key must change with any of what it is made of, wherever that lies among the words, or a change is missed.
TEST(DrawKeyTest, AChangeOfAnyOneWordChangesTheHash) {
    for (const std::size_t length : {1, 2, 5, 10, 13}) {
        std::vector<std::uint64_t> words(length);
        for (std::size_t index = 0; index < length; ++index) words[index] = 0x3f80000000000000u + index;
        const std::uint64_t hash = hashWords(7, words);
        for (std::size_t index = 0; index < length; ++index) {
            for (const int bit : {0, 31, 63}) {
                words[index] ^= std::uint64_t{1} << bit;
                EXPECT_NE(hashWords(7, words), hash) << "word " << index << " of " << length << ", bit " << bit;
                words[index] ^= std::uint64_t{1} << bit;
            }
        }
    }
    const std::vector<std::uint64_t> two{1, 2};
    EXPECT_NE(hashWords(7, two), hashWords(7, std::vector<std::uint64_t>{2, 1})) << "the order counts";
    EXPECT_NE(hashWords(7, two), hashWords(7, std::vector<std::uint64_t>{1, 2, 0})) << "so does the length";
    EXPECT_NE(hashWords(7, two), hashWords(8, two)) << "and the seed";
}

/// A small scene of every kind of draw, kept on a canvas that is redrawn only where it changes.
class RedrawTest : public EngineTest {
protected:
    RedrawTest() {
        needGl();
        m_root->add(LayerColor::create(kGrey));
        m_canvas.emplace(director().getVisibleSize().width, director().getVisibleSize().height);
        redraw();
    }

    std::string pictureFile(Color4 color) {
        const std::string name = std::to_string(++m_pictures) + ".png";
        return m_assets.write(name, encodePng(solidImage(40, 40, color))).string();
    }
    RefPtr<Sprite> makePicture(Color4 color) { return Sprite::create(pictureFile(color)); }
    Sprite* picture(Color4 color, Vec2 position) { return m_root->add(makePicture(color), position); }
    /// Large and without transparency, so that it is drawn unblended.
    RefPtr<Sprite> makeCover(Color4 color) {
        Texture* texture = textures().add(std::to_string(++m_pictures), solidImage(300, 300, color));
        const RefPtr<SpriteFrame> frame = SpriteFrame::create(texture, Rect(0, 0, 300, 300));
        frame->opaque = true;
        return Sprite::createWithSpriteFrame(frame);
    }

    /// The pixels redrawn, after checking the canvas against the whole frame.
    long redraw() {
        const bool drawn = director().draw(m_shown, *m_canvas);
        const long pixels = director().getPixelsDrawn();
        m_drawCalls = director().getDrawCalls();
        EXPECT_EQ(drawn, pixels > 0);
        EXPECT_EQ(m_canvas->read().pixels, capture().pixels) << "a stale region";
        return pixels;
    }

    /// The same on the context's own pixels, scaled as the window is on a small display, where pixels and points do
    /// not line up; checked against the whole frame drawn there. Returns the draw calls.
    int redrawScaled() {
        View& view = director().getView();
        const Size design = view.frameSize;
        view.frameSize = {576, 1024};
        const auto read = [&] {
            Image image(static_cast<int>(view.frameSize.width), static_cast<int>(view.frameSize.height));
            glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
            return image;
        };
        director().draw(m_shownScaled);
        const int drawCalls = director().getDrawCalls();
        const Image part = read();
        director().draw();
        EXPECT_EQ(part.pixels, read().pixels) << "a stale region, scaled";
        view.frameSize = design;
        return drawCalls;
    }

    Node* m_root = show(Node::create());
    int m_pictures = 0;
    /// Of the last redraw.
    int m_drawCalls = 0;
    ShownFrame m_shown;
    ShownFrame m_shownScaled;
    std::optional<RenderTexture> m_canvas;
};

TEST_F(RedrawTest, EveryKindOfChangeRedrawsItsRegionAndNoMore) {
    Sprite* red = picture(kRed, {100, 100});
    Sprite* green = picture(kGreen, {120, 100});
    Label* label = m_root->add(Label::create("12", 30), {300, 300});
    ClippingNode* clip = m_root->add(ClippingNode::create(makePicture(kRed)), {200, 700});
    LayerColor* clipped = clip->add(LayerColor::create(kBlue, {100, 100}), {-50, -50});
    DrawNode* shape = m_root->add(DrawNode::create(), {500, 600});
    shape->drawPolygon(kTriangle, kBlue);
    RenderTexture painted(40, 40);
    painted.clear(kRed);
    m_root->add(Sprite::createWithSpriteFrame(SpriteFrame::create(painted.getTexture())), {600, 900});
    const long whole = static_cast<long>(director().getVisibleSize().width * director().getVisibleSize().height);
    ASSERT_GT(redraw(), 0);

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moved",
         [&] {
             red->setPosition({104, 100});
         }},
        {"turned", [&] { red->setRotation(30); }},
        {"scaled", [&] { green->setScale(1.5f); }},
        {"re-coloured",
         [&] {
             green->setColor({255, 0, 255});
         }},
        {"faded", [&] { green->setOpacity(100); }},
        {"re-framed",
         [&] {
             green->setTextureRect({0, 0, 20, 40});
         }},
        {"raised over the other", [&] { red->setZOrder(5); }},
        {"text", [&] { label->setString("13"); }},
        {"a stencil",
         [&] {
             clip->getStencil()->setPosition({10, 0});
         }},
        {"inside a stencil",
         [&] {
             clipped->setColor({0, 255, 0});
         }},
        {"a shape", [&] { shape->drawPolygon(kTriangle, kRed); }},
        {"a render texture", [&] { painted.clear(kGreen); }},
        {"added",
         [&] {
             picture(kBlue, {400, 1000});
         }},
        {"removed", [&] { green->removeFromParent(); }},
        {"hidden", [&] { label->setVisible(false); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        const long pixels = redraw();
        EXPECT_GT(pixels, 0);
        EXPECT_LT(pixels, whole / 50);
    }
    EXPECT_EQ(redraw(), 0) << "nothing changed";
}

TEST_F(RedrawTest, ARedrawLeavesOutWhatAPictureHidesAndAStencilThatHoldsItAll) {
    Sprite* cover = m_root->add(makeCover(kBlue), {200, 400});
    Sprite* onCover = picture(kRed, {200, 400});
    // Two rectangles side by side make one stencil of 400 x 200, off the pixels' edges as in a scaled window: the side
    // that they share runs through the centres of a column of pixels, which the rasteriser gives to one of them.
    const RefPtr<DrawNode> window = DrawNode::create();
    window->drawSolidRect({0, 0, 200, 200});
    window->drawSolidRect({200, 0, 200, 200});
    ClippingNode* clip = m_root->add(ClippingNode::create(window), {300.5f, 800.8f});
    clip->add(LayerColor::create(kRed, {400, 200}));
    Sprite* inside = clip->add(makePicture(kGreen), {190, 100});
    const RefPtr<DrawNode> inner = DrawNode::create();
    inner->drawSolidRect({0, 0, 50, 50});
    inner->drawSolidRect({50, 0, 50, 50});
    ClippingNode* nested = clip->add(ClippingNode::create(inner), {250, 50});
    Sprite* deeper = nested->add(makePicture(kBlue), {50, 25});
    const std::string twinFile = pictureFile(kRed);
    Sprite* leftTwin = m_root->add(Sprite::create(twinFile), {60, 1200});
    picture(kBlue, {650, 1200});
    Sprite* rightTwin = m_root->add(Sprite::create(twinFile), {100, 1200});
    redraw();

    // Each with the most draw calls that its redraw may take: the picture and what is on it; the grey layer and the
    // stencil's two pictures, without the stencil; the grey layer and the twins.
    constexpr int kAny = std::numeric_limits<int>::max();
    const std::tuple<const char*, int, std::function<void()>> changes[] = {
        {"on the picture", 2, [&] { onCover->setPosition(Vec2(210, 400)); }},
        {"over the picture's edge", kAny, [&] { onCover->setPosition(Vec2(60, 400)); }},
        {"the picture turned", kAny, [&] { cover->setRotation(10); }},
        {"inside the stencil, over its two halves", 3, [&] { inside->setPosition(Vec2(200, 100)); }},
        {"over the stencil's edge", kAny, [&] { inside->setPosition(Vec2(5, 100)); }},
        {"in the nested stencil", kAny, [&] { deeper->setPosition(Vec2(55, 25)); }},
        {"over the nested stencil's edge", kAny, [&] { deeper->setPosition(Vec2(90, 25)); }},
        {"two of one picture, drawn as one past a picture elsewhere", 2,
         [&] {
             leftTwin->setOpacity(200);
             rightTwin->setOpacity(200);
         }},
    };
    for (const auto& [what, mostDraws, change] : changes) {
        SCOPED_TRACE(what);
        change();
        EXPECT_GT(redraw(), 0);
        EXPECT_LE(m_drawCalls, mostDraws);
    }
}

TEST_F(RedrawTest, ChangesCloseTogetherShareAPassOnlyWhereThatPaintsNoMore) {
    Sprite* left = picture(kRed, {100, 100});
    Sprite* right = picture(kGreen, {150, 100});
    Sprite* touching = picture(kBlue, {190, 100});
    Sprite* alone = picture(kBlue, {400, 400});
    redraw();
    // A change elsewhere, so that no place of the pictures is kept for an underlay and grows their redraw.
    picture(kGreen, {600, 800});
    redraw();

    // Pictures of 40 x 40 pixels, of which the first two have a seam of 10 between them.
    constexpr long kPicture = 40 * 40;
    const std::tuple<const char*, long, int, std::function<void()>> changes[] = {
        {"across a seam, each in its own pass", 2 * kPicture, 4,
         [&] {
             left->setOpacity(200);
             right->setOpacity(200);
         }},
        {"side by side, in one", 2 * kPicture, 3,
         [&] {
             right->setOpacity(255);
             touching->setOpacity(200);
         }},
        {"moved aslant, in one over where it was and is", 41 * 41, 2,
         [&] {
             alone->setPosition({401, 401});
         }},
    };
    for (const auto& [what, pixels, drawCalls, change] : changes) {
        SCOPED_TRACE(what);
        change();
        EXPECT_EQ(redraw(), pixels);
        EXPECT_EQ(m_drawCalls, drawCalls);
    }
}

/// Taking underlays either way: read back and sent, as under the software rasteriser, or by GL's own copy, as on a GPU.
class UnderlayTest : public RedrawTest, public testing::WithParamInterface<bool> {
protected:
    UnderlayTest() { Renderer::readUnderlaysBack(GetParam()); }
    ~UnderlayTest() override { Renderer::readUnderlaysBack(std::nullopt); }
};

TEST_P(UnderlayTest, AChangeOverDrawsThatStayIsRedrawnFromThePixelsUnderIt) {
    m_root->add(makeCover(kBlue), {200, 400});
    Sprite* under = picture(kRed, {200, 400});
    picture(kGreen, {215, 410});
    Sprite* pulse = picture(kGrey, {205, 405});
    pulse->setOpacity(180);
    picture(kRed, {228, 425});
    // The same inside a stencil that is tested where it is drawn, for it is a picture's alpha.
    ClippingNode* clip = m_root->add(ClippingNode::create(makePicture(kRed)), {500, 900});
    clip->setAlphaThreshold(0.5f);
    clip->add(makeCover(kGreen));
    Sprite* clippedUnder = clip->add(makePicture(kBlue), {4, 0});
    Sprite* clippedPulse = clip->add(makePicture(kRed), {0, 5});
    clippedPulse->setOpacity(150);
    redraw();
    redrawScaled();

    // Each with the most draw calls that its redraw may take: in each of the two places, the underlay, the stencil
    // and what changed, or what lies over it.
    constexpr int kAny = std::numeric_limits<int>::max();
    const auto pulseTo = [&](float scale) {
        pulse->setScale(scale);
        clippedPulse->setScale(scale);
    };
    const std::tuple<const char*, int, std::function<void()>> changes[] = {
        {"the pulse swells", kAny, [&] { pulseTo(1.1f); }},
        {"and shrinks where it changed before", kAny, [&] { pulseTo(1.05f); }},
        {"and again", 6, [&] { pulseTo(1.0f); }},
        {"past where it was", kAny, [&] { pulseTo(1.3f); }},
        {"and back", kAny, [&] { pulseTo(1.2f); }},
        {"and back again", 6, [&] { pulseTo(1.15f); }},
        {"with what lies under it", kAny,
         [&] {
             under->setOpacity(120);
             clippedUnder->setOpacity(120);
             pulseTo(1.1f);
         }},
        {"once more", kAny, [&] { pulseTo(1.15f); }},
        // The stencil's new underlay was taken under the picture that changed with the pulse.
        {"and on", 7, [&] { pulseTo(1.1f); }},
    };
    for (const auto& [what, mostDraws, change] : changes) {
        SCOPED_TRACE(what);
        change();
        EXPECT_GT(redraw(), 0);
        EXPECT_LE(m_drawCalls, mostDraws);
        EXPECT_LE(redrawScaled(), mostDraws);
    }
}

INSTANTIATE_TEST_SUITE_P(Redraw, UnderlayTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "ReadBack" : "Copied"; });

}  // namespace
}  // namespace orb
