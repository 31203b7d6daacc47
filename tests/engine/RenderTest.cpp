/*
 * Draws small scenes and compares single pixels of the captured frame with colours worked out by
 * hand. Nodes hang under one shown root; capture() draws them and reads the frame back, and places
 * are given with y growing upwards from the lower left corner. A change to a node shows in the
 * next capture, so a test can alter one scene and compare it again. Where the shapes of glyphs
 * leave exact colours open, bright or half-covered pixels are counted instead.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "engine/base/Report.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"

namespace orb {
namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
// What a captured frame shows where nothing is drawn: black, but opaque.
constexpr Color4 kEmpty{0, 0, 0, 255};

/// A picture with one colour in its upper left quarter and another elsewhere.
Image cornered(int side, Color4 corner, Color4 rest) {
    Image image = solidImage(side, side, rest);
    // Row 0 is the top of the picture, so a side of 40 gives the corner the columns and rows 0 to
    // 19.
    for (int y = 0; y < side / 2; ++y) {
        for (int x = 0; x < side / 2; ++x) std::memcpy(image.at(x, y), &corner, sizeof corner);
    }
    return image;
}

// Looks at the red byte of each pixel alone, so white and red count as lit but pure green and blue
// do not.
int litPixels(const Image& image) {
    int count = 0;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) count += image.pixels[i] > 127;
    return count;
}

class RenderTest : public EngineTest {
protected:
    RefPtr<Sprite> picture(const Image& image) {
        // A new name for each picture keeps the texture cache from answering with an earlier one.
        return Sprite::create(m_assets.write(std::to_string(++m_pictures) + ".png", encodePng(image)).string());
    }
    static RefPtr<LayerColor> fill(Color4 color) { return LayerColor::create(color); }
    static void expectPixels(std::initializer_list<std::pair<Vec2, Color4>> expected) {
        // One capture serves all the places, so they are compared within the same frame.
        const Image frame = capture();
        for (const auto& [place, color] : expected) EXPECT_EQ(pixelAt(frame, place), color) << "at " << place;
    }

    Node* m_root = show(Node::create());
    int m_pictures = 0;
};

TEST_F(RenderTest, DrawsInZOrderAroundTheParentWhoseOpacityStaysItsOwn) {
    Node* parent = m_root->add(LayerColor::create(kGreen, {20, 10}));
    // Drawn behind the parent for its negative order, and seen only from x 20 to 30, where it is
    // the wider of the two.
    parent->add(LayerColor::create(kBlue, {30, 10}), -1);
    parent->add(LayerColor::create(kBlue, {10, 10}));
    // Of two children with the same order the later one is drawn on top.
    parent->add(LayerColor::create(kRed, {10, 10}));
    expectPixels({{{5, 5}, kRed}, {{15, 5}, kGreen}, {{25, 5}, kBlue}});
    // The children do not inherit the opacity: at x 15 the parent vanishes and the blue child
    // behind it appears.
    parent->setOpacity(0);
    expectPixels({{{5, 5}, kRed}, {{15, 5}, kBlue}});
}

TEST_F(RenderTest, SpritesStandUprightAboutTheirAnchor) {
    // Centred on 100, the picture spans 80 to 120 both ways, with red in x 80 to 100 and y 100 to
    // 120.
    Sprite* sprite = m_root->add(picture(cornered(40, kRed, kGreen)), {100, 100});
    expectPixels({{{81, 118}, kRed}, {{118, 118}, kGreen}, {{78, 118}, kEmpty}});
    // A positive angle turns clockwise, which takes the upper left quarter to the upper right.
    sprite->setRotation(90);
    expectPixels({{{118, 118}, kRed}, {{81, 118}, kGreen}});
    sprite->setRotation(0);
    sprite->setFlippedY(true);
    expectPixels({{{81, 81}, kRed}});
    sprite->setFlippedY(false);
    sprite->setAnchorPoint({});
    // Anchored at its lower left, the strip of 10 x 40 covers x 100 to 110 and y 100 to 140, red
    // in the upper half.
    sprite->setTextureRect({0, 0, 10, 40});
    expectPixels({{{105, 135}, kRed}, {{105, 105}, kGreen}, {{112, 135}, kEmpty}});
}

TEST_F(RenderTest, AlphaIsPremultipliedOnce) {
    m_root->add(fill(kBlue));
    // The red is weighted by its alpha once, 255 x 128 / 255 = 128, and the blue below keeps the
    // other 127; weighting twice would give a red of 64.
    Sprite* sprite = m_root->add(picture(solidImage(10, 10, {255, 0, 0, 128})), {5, 5});
    expectPixels({{{5, 5}, {128, 0, 127, 255}}});
    // The two alphas multiply, 128 x 128 / 255 or about 64, which leaves 191 of the blue.
    sprite->setOpacity(128);
    expectPixels({{{5, 5}, {64, 0, 191, 255}}});
    // Adding takes nothing from what lies below, so the blue is back at 255 beside the red's 64.
    sprite->setBlend(Blend::Additive);
    expectPixels({{{5, 5}, {64, 0, 255, 255}}});
}

TEST_F(RenderTest, ClipsNestAndHonourTheAlphaThreshold) {
    const auto stencil = [&](Vec2 center) {
        RefPtr<Sprite> sprite = picture(cornered(200, {}, kRed));
        sprite->setPosition(center);
        return sprite;
    };
    ClippingNode* window = m_root->add(ClippingNode::create(Rect(0, 0, 180, 1000)));
    ClippingNode* outer = window->add(ClippingNode::create(stencil({100, 100})));
    // With a threshold the stencil's transparent quarter, x 0 to 100 and y 100 to 200, cuts a
    // hole, so (50, 150) stays empty.
    outer->setAlphaThreshold(0.5f);
    outer->add(fill(kBlue));
    // Without a threshold the whole rectangle counts: (150, 50) lies in this stencil's transparent
    // quarter and is green all the same.
    outer->add(ClippingNode::create(stencil({200, 0})))->add(fill(kGreen));
    outer->add(ClippingNode::create(stencil({-50, 0})))->add(fill(kRed));
    // Drawn after the clips and outside their shapes, to show that clipping ends with its node.
    m_root->add(LayerColor::create(kRed, {10, 10}), {500, 500});
    expectPixels({{{50, 150}, kEmpty},
                  {{75, 50}, kBlue},
                  {{150, 150}, kBlue},
                  {{150, 50}, kGreen},
                  {{25, 50}, kRed},
                  {{190, 50}, kEmpty},
                  {{505, 505}, kRed}});
    // The window and all in it turn counter-clockwise about the origin. (0, 100) is then the
    // window's own (71, 71), which is blue, and (150, 50) is its (141, -71), below its lower edge.
    window->setRotation(-45);
    expectPixels({{{0, 100}, kBlue}, {{150, 50}, kEmpty}});
}

// The board's outline: whole pieces, which a stencil fills unsampled, beside pieces with transparent corners.
TEST_F(RenderTest, AStencilOfOpaqueAndTransparentPiecesClipsToBoth) {
    addFrame("whole", {40, 40}, kRed, true);
    // A bare node draws nothing, so the stencil is made up of the pieces added to it.
    ClippingNode* outline = m_root->add(ClippingNode::create(Node::create()));
    outline->setAlphaThreshold(0.5f);
    outline->getStencil()->add(Sprite::createWithSpriteFrameName("whole"), {20, 20});
    // The hole of this piece, x 40 to 60 and y 20 to 40, must survive between two whole ones.
    outline->getStencil()->add(picture(cornered(40, {}, kRed)), {60, 20});
    outline->getStencil()->add(Sprite::createWithSpriteFrameName("whole"), {100, 20});
    outline->add(fill(kBlue));
    expectPixels({{{5, 35}, kBlue},
                  {{35, 5}, kBlue},
                  {{45, 35}, kEmpty},
                  {{75, 35}, kBlue},
                  {{65, 5}, kBlue},
                  {{115, 35}, kBlue},
                  {{125, 5}, kEmpty},
                  {{20, 45}, kEmpty}});
}

TEST_F(RenderTest, OneSheetIsOneDrawCallAndWhatCannotBeSeenCostsNone) {
    addFrame("jewel", {80, 80});
    for (int i = 0; i < 81; ++i) {
        m_root->add(LayerColor::create())->add(Sprite::createWithSpriteFrameName("jewel"), {i % 9 * 80, i / 9 * 80});
        // Ends at x -10, off the screen; if it were drawn, it would come between two jewels and
        // break up their single draw call.
        m_root->add(LayerColor::create(kRed, {10, 10}), {-20, i});
    }
    capture();
    EXPECT_EQ(director().getDrawCalls(), 1);
}

TEST_F(RenderTest, DrawNodesFillConvexShapesWithTheirBorders) {
    DrawNode* shapes = m_root->add(DrawNode::create(), {100, 100});
    // The wall stands at x 100 on the screen: (101, 120) is 1 inside it and in the border, (105,
    // 120) is 5 inside and past it.
    const std::array<Vec2, 5> house{Vec2(0, 0), {40, 0}, {40, 30}, {20, 50}, {0, 30}};
    shapes->drawPolygon(house, kBlue, 4, kRed);
    shapes->drawLine({60, 0}, {60, 40}, 2, kGreen);
    shapes->drawPoint({80, 10}, 4, kRed);
    // The roof, its border and what lies above; a wall's border and the inside; the line; the point.
    expectPixels({{{120, 140}, kBlue}, {{120, 148}, kRed}, {{120, 153}, kEmpty}, {{101, 120}, kRed}});
    expectPixels({{{105, 120}, kBlue}, {{160, 120}, kGreen}, {{162, 120}, kEmpty}, {{180, 110}, kRed}});
    shapes->setOpacity(0);
    expectPixels({{{120, 140}, kEmpty}});
    // Shown again before clear(), so that the empty frame after it is not the opacity's doing.
    shapes->setOpacity(255);
    shapes->clear();
    expectPixels({{{120, 140}, kEmpty}});
}

TEST_F(RenderTest, NineSlicesStretchOnlyTheMiddle) {
    m_assets.write("panel.webp", encodeWebp(cornered(20, kRed, kGreen)));
    // The red quarter is 10 x 10 and fits into the corner that is not stretched, so it keeps that
    // size in a panel of 200: red at (8, 192), green at (12, 192) and (8, 187).
    Node* panel = m_root->add(NineSliceSprite::create("panel.webp", {12, 12, 2, 2}), {100, 100});
    panel->setContentSize({200, 200});
    expectPixels({{{8, 192}, kRed}, {{12, 192}, kGreen}, {{8, 187}, kGreen}, {{198, 1}, kGreen}, {{201, 1}, kEmpty}});
}

TEST_F(RenderTest, ARenderTextureReadsBackAndDrawsUpright) {
    needGl();
    RenderTexture canvas(40, 40);
    canvas.draw(*picture(cornered(40, kRed, {})), Affine::place({20, 20}));
    EXPECT_EQ(pixelAt(canvas.read(), {5, 35}), kRed);
    // The four pixels around the centre. (0, 1) of this part is (19, 20) of the canvas, just
    // inside the red quarter, and (0, 0) is (19, 19), just below it.
    const Image part = canvas.read({19, 19, 2, 2});
    EXPECT_EQ(pixelAt(part, {0, 1}), kRed);
    EXPECT_EQ(pixelAt(part, {0, 0}), Color4{});
    m_root->add(Sprite::createWithSpriteFrame(SpriteFrame::create(canvas.getTexture())), {20, 20});
    // If the rows were turned over on the way, the red would be at (5, 5) instead.
    expectPixels({{{5, 35}, kRed}, {{5, 5}, kEmpty}});
}

TEST_F(RenderTest, WithAContextAPictureGoesToGlAtOnceAndWithoutOneWhenFirstDrawn) {
    // The context, once made, lasts as long as the process.
    if (GlHandle::hasContext()) GTEST_SKIP() << "an earlier test in this process made the GL context";
    const auto early = makeRef<Texture>(cornered(40, kRed, kGreen));
    // GL gives no texture the name 0, so it marks a picture that has not been handed over yet.
    EXPECT_EQ(early->getName(), 0u);
    needGl();
    // The colours are exchanged, so that mixing up the two textures would show.
    const auto late = makeRef<Texture>(cornered(40, kGreen, kRed));
    EXPECT_NE(late->getName(), 0u);
    for (const auto& [texture, x] : {std::pair{early, 20.f}, {late, 60.f}}) {
        m_root->add(Sprite::createWithSpriteFrame(SpriteFrame::create(texture.get())), {x, 20});
    }
    expectPixels({{{5, 35}, kRed}, {{35, 5}, kGreen}, {{45, 35}, kGreen}, {{75, 5}, kRed}});
}

TEST_F(RenderTest, CustomShadersGetTheirUniformsAndABrokenOneFallsBack) {
    m_assets.write("plain.vsh",
                   "attribute vec2 a_position; uniform mat4 u_projection;"
                   "void main() { gl_Position = u_projection * vec4(a_position, 0.0, 1.0); }");
    m_assets.write("flat.fsh", "uniform lowp vec2 u_tone; void main() { gl_FragColor = vec4(0.0, u_tone, 1.0); }");
    m_assets.write("broken.fsh", "not a shader");
    const auto shaded = [&](float x, std::string_view file, Vec2 tone) {
        // The picture is red and flat.fsh gives no red, so a red pixel means that the usual shader
        // drew it.
        Sprite* sprite = m_root->add(picture(solidImage(10, 10, kRed)), {x, 5});
        sprite->setShader(Shader::create("plain.vsh", file));
        sprite->getShader()->setUniform("u_tone", tone);
    };
    // The shader takes green and blue from the tone: (1, 0) gives green and (0, 1) blue. Both
    // sprites use the same files, yet each must keep its own tone.
    shaded(5, "flat.fsh", {1, 0});
    shaded(15, "flat.fsh", {0, 1});
    shaded(25, "broken.fsh", {});
    expectPixels({{{5, 5}, kGreen}, {{15, 5}, kBlue}, {{25, 5}, kRed}});
    EXPECT_THAT(takeBadAssets(), testing::ElementsAre("broken.fsh"));
}

TEST_F(RenderTest, AFadeGoesThroughBlack) {
    m_root->add(fill(kRed));
    director().replaceScene(Scene::create(fill(kGreen)), 1);
    step(16);
    // The first half of the fade darkens the old scene; a quarter of the way through, it has half
    // of its 255 left.
    EXPECT_NEAR(pixelAt(capture(), {5, 5}).r, 128, 2);
    // Half the fade further on, the old scene is gone and the new one has come halfway up from
    // black.
    step(30);
    EXPECT_EQ(pixelAt(capture(), {5, 5}).r, 0);
    EXPECT_NEAR(pixelAt(capture(), {5, 5}).g, 128, 2);
}

TEST_F(RenderTest, BitmapLabelsFollowTheFontsMetrics) {
    // The font names its page as page.png, which is looked for in the font's own folder.
    m_assets.write("fonts/page.png", encodePng(cornered(20, kRed, kGreen)));
    m_assets.write("fonts/tiny.fnt",
                   "common lineHeight=16 base=12\npage file=\"page.png\"\n"
                   "char id=65 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=14\n"
                   "char id=66 x=10 y=10 width=10 height=10 xoffset=1 yoffset=6 xadvance=12\n"
                   "kerning first=65 second=66 amount=-2\n");
    BitmapLabel* label = m_root->add(BitmapLabel::create("fonts/tiny.fnt", "AB\nB"));
    label->setAnchorPoint({});
    // The first line is 14 for A, less 2 of kerning, and 12 for B, which makes 24; two lines of 16
    // make 32.
    EXPECT_EQ(label->getContentSize(), Size(24, 32));
    // The first B starts at 14 - 2 + 1 = 13, so x 12 is empty. Its top is 6 below the line's,
    // which puts it between y 16 and 26.
    expectPixels({{{5, 31}, kRed}, {{5, 20}, kEmpty}, {{13, 17}, kGreen}, {{12, 17}, kEmpty}, {{5, 1}, kGreen}});
    // The font has no such character, which is reported under the font's name.
    label->setString("C");
    EXPECT_THAT(takeBadAssets(), testing::ElementsAre("fonts/tiny.fnt"));
}

TEST_F(RenderTest, SystemTextIsShapedWrappedAndDrawnInEveryScript) {
    Label* label = m_root->add(Label::create({}, 30, {200, 0}), {360, 640});
    for (const char* text :
         {"สลับอัญมณีเพื่อเรียงให้ได้สามชิ้น", "तीन रत्नों को मिलाने के लिए अदला-बदली करें", "보석을 바꿔서 세 개를 맞추세요",
          "宝石を入れ替えて三つそろえよう", "Donaudampfschifffahrt \xff"}) {
        // The last text is one word too wide for the box, followed by a byte that is not valid
        // UTF-8; it has to be broken within the word.
        label->setString(text);
        EXPECT_FALSE(label->hasMissingGlyphs()) << text;
        EXPECT_GT(label->getContentSize().height, 60) << text;
        const int lit = litPixels(capture());
        EXPECT_GT(lit, 1000) << text;
        // The cover runs from x 256 to 464, 4 beyond the box of 200 on either side, so a pixel
        // still lit would be text that ran past its width.
        Node* cover = m_root->add(LayerColor::create(kEmpty, {208, 400}), {256, 440});
        EXPECT_EQ(litPixels(capture()), 0) << text;
        cover->removeFromParent();
    }
    const auto width = [](const char* text) { return Label::create(text, 40)->getContentSize().width; };
    EXPECT_LT(width("क्ष"), width("क") + width("ष")) << "a conjunct is one glyph";
    // A code point for private use, without a glyph in the usual fonts, shows that the check in
    // the loop can fail at all.
    EXPECT_TRUE(Label::create("\U0010FFFD", 20)->hasMissingGlyphs());
}

TEST_F(RenderTest, TextStaysSharpOnADenseScreen) {
    needGl();
    constexpr Size kPoints{120, 60};
    const RefPtr<Label> label = Label::create("Orbvale", 30);
    label->setPosition({60, 30});
    // The edge of a glyph is a pixel wide at any density, so twice the pixels a point gives about twice the edge.
    const auto blurredPixels = [&](int density) {
        RenderTexture canvas(kPoints.width * density, kPoints.height * density);
        canvas.draw([&](Renderer&) {
            // Lays out the same 120 x 60 points over density times as many pixels each way, 240 x
            // 120 at a density of 2.
            Renderer dense({.pixels = {Vec2{}, kPoints * density}, .size = kPoints, .upsideDown = true});
            label->visit(dense, {});
        });
        const Image picture = canvas.read();
        // Counts the pixels whose alpha is neither empty nor full, which are the edges of the
        // glyphs.
        int count = 0;
        for (std::size_t i = 3; i < picture.pixels.size(); i += 4)
            count += picture.pixels[i] > 0 && picture.pixels[i] < 255;
        return count;
    };
    const int plain = blurredPixels(1);
    ASSERT_GT(plain, 50);
    // Glyphs merely enlarged would have edges twice as long and twice as wide, about four times
    // the count; sharp ones have about twice, and three tells them apart.
    EXPECT_LT(blurredPixels(2), 3 * plain);
}

TEST_F(RenderTest, TextShrinksToItsHeightOrIsCutToOneLine) {
    Label* label = m_root->add(Label::create("far too many words for such a small box", 30, {200, 50}), {100, 100});
    // Reaches 2 beyond the label's box on each side, so the dark frame proves that the text has
    // shrunk to fit inside.
    Node* cover = m_root->add(LayerColor::create(kEmpty, {204, 54}), {-2, 73});
    EXPECT_EQ(litPixels(capture()), 0);
    cover->removeFromParent();
    // The text is there after all, so the cover had hidden it.
    EXPECT_GT(litPixels(capture()), 500);
    // A height of 0 sets no limit, so the low height below comes from the single line alone.
    label->setDimensions({200, 0});
    label->setSingleLine(true);
    EXPECT_LT(label->getContentSize().height, 45);
}

TEST_F(RenderTest, ParticlesStayBehindTheirEmitterAndDie) {
    m_assets.write("par/dot.png", encodePng(solidImage(4, 4, kRed)));
    m_assets.write("par/dots.plist",
                   "<plist><dict><key>texture</key><string>dot.png</string>"
                   "<key>maxParticles</key><integer>60</integer><key>duration</key><real>0.2</real>"
                   "<key>life</key><real>1</real><key>angle</key><real>90</real>"
                   "<key>speed</key><real>100</real><key>startSize</key><real>10</real>"
                   "<key>endSize</key><real>10</real></dict></plist>");
    ParticleSystem* particles = m_root->add(ParticleSystem::create("par/dots.plist"), {100, 100});
    wait(0.3f);
    // Emission lasts 0.2 seconds and is over by now; the living particles must not move along with
    // their emitter.
    particles->setPosition({300, 100});
    wait(0.3f);
    // The particles are 0.4 to 0.6 seconds old and rise by 100 a second, so they are 40 to 60
    // above where they began.
    expectPixels({{{100, 150}, kRed}, {{100, 100}, kEmpty}, {{300, 150}, kEmpty}});
    wait(1);
    EXPECT_EQ(particles->getParticleCount(), 0u);
}

TEST_F(RenderTest, ASkeletonPosesChildrenByTheirParentsAndLoops) {
    m_assets.write("bones.png", encodePng(solidImage(10, 10, kRed)));
    m_assets.write("bones.atlas",
                   "<plist><dict><key>texture</key><string>bones.png</string><key>frames</key><dict>"
                   "<key>dot</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
                   "<key>width</key><integer>10</integer><key>height</key><integer>10</integer>"
                   "</dict></dict></dict></plist>");
    m_assets.write("bones.json", R"({"bones": [{"name": "root"}, {"name": "tip", "parent": "root", "y": 20}],
        "slots": [{"bone": "tip", "image": "dot"}],
        "animations": {"spin": {"root": {"rotation": [[0, 0], [1, 180]]}}}})");
    auto* player =
        m_root->add(SkeletonAnimation::create(SkeletonData::load("bones.json", "bones.atlas", 2)), {100, 100});
    player->setAnimation("spin", true);
    // The tip is 20 above the root, doubled by the scale of 2 to 40.
    expectPixels({{{100, 140}, kRed}});
    // A turn to 180 degrees takes a second, so the loop is half a second into its second round, at
    // 90 degrees clockwise; without looping the tip would hang below the root.
    wait(1.5f);
    expectPixels({{{140, 100}, kRed}, {{100, 140}, kEmpty}});
}

}  // namespace
}  // namespace orb
