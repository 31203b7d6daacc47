#include "KitTest.h"
#include "engine/base/Report.h"
#include "engine/input/Input.h"
#include "engine/render/TextureCache.h"
#include "kit/effects/SpriteEffects.h"
#include "kit/layers/VtLayer.h"
#include "kit/widgets/GxTiledSprite.h"
#include "kit/widgets/GxTouchTiledSprite.h"

namespace orb {
namespace {

constexpr Vec2 kInside{200, 200};
constexpr Vec2 kOutside{260, 200};
constexpr Color4 kRed{200, 0, 0, 255};

class Buttons : public KitTest {
protected:
    Buttons() {
        addFrame("red", {100, 50}, kRed);
        m_layer = show(createLayer<VtLayer>());
    }

    VtLayer* m_layer = nullptr;
};

TEST_F(Buttons, ThePressedImageFollowsTheFingerAndOnlyAReleaseInsideClicks) {
    GxTouchSprite* button = m_layer->add(m_layer->makeButton("red", note("click"), {.sound = "ITEM"}), kInside);
    const auto looksPressed = [button] {
        EXPECT_NE(button->getSelectedImage()->isVisible(), button->getNormalImage()->isVisible());
        return button->getSelectedImage()->isVisible();
    };
    input().touchBegan(kInside);
    EXPECT_TRUE(looksPressed());
    input().touchMoved(kOutside);
    EXPECT_FALSE(looksPressed());
    input().touchEnded(kOutside);
    drag(kOutside, kInside);
    input().touchBegan(kInside);
    input().cancelTouches();
    EXPECT_FALSE(looksPressed());
    EXPECT_EQ(takeLog(), Log{});

    input().touchBegan(kInside);
    input().touchMoved(kOutside);
    input().touchMoved(kInside);
    EXPECT_TRUE(looksPressed());
    input().touchEnded(kInside);
    EXPECT_FALSE(looksPressed());
    EXPECT_EQ(takeLog(), (Log{"ITEM", "click"}));
}

TEST_F(Buttons, AButtonThatCannotActLetsTheTouchThrough) {
    m_layer->add(m_layer->makeButton("red", note("below"), {.sound = kNoSound}), kInside);
    VtLayer* upper = m_layer->add(createLayer<VtLayer>());
    bool allowed = true;
    GxTouchSprite* button = upper->add(
        upper->makeButton("red", note("above"), {.guard = [&] { return allowed; }, .sound = kNoSound}), kInside);

    const std::function<void(bool)> switches[] = {
        [&](bool on) { allowed = on; }, [&](bool on) { upper->m_touchInput = on; },
        [&](bool on) { upper->setVisible(on); }, [&](bool on) { button->setEnabled(on); },
        [&](bool on) { button->setTouchEnable(on); }};
    for (const auto& turn : switches) {
        turn(false);
        tap(kInside);
        turn(true);
        tap(kInside);
        input().touchBegan(kInside);
        turn(false);
        input().touchEnded(kInside);
        turn(true);
        EXPECT_EQ(takeLog(), (Log{"below", "above"}));
        EXPECT_FALSE(button->isSelected());
    }
}

TEST_F(Buttons, AHandlerHearsEveryPhaseAndMayRemoveItsButton) {
    const auto handler = [this](const Click& click) {
        m_log.push_back(std::to_string(int(click.phase)) + (click.inside ? " in " : " out ") +
                        std::to_string(click.tag));
        if (click.released()) click.sender->removeFromParent();
        return true;
    };
    m_layer->add(m_layer->makeButton("red", handler), kInside)->setTag(7);
    input().touchBegan(kInside);
    input().touchMoved(kOutside);
    input().touchEnded(kOutside);
    tap(kInside);
    EXPECT_EQ(takeLog(), (Log{"0 in 7", "1 out 7", "2 out 7"}));
}

TEST_F(Buttons, ADisabledButtonIsDrawnGrey) {
    needGl();
    GxTouchSprite* button = m_layer->add(m_layer->makeButton("red", [] {}), kInside);
    button->setDisabledImageAutoCreate();
    EXPECT_EQ(pixelAt(capture(), kInside), kRed);
    button->setEnabled(false);
    EXPECT_EQ(pixelAt(capture(), kInside), (Color4{60, 60, 60, 255}));
}

TEST_F(Buttons, EveryEffectChangesAPictureUntilItIsRemoved) {
    needGl();
    Image halves = solidImage(16, 16, kRed);
    std::fill_n(halves.pixels.begin(), halves.pixels.size() / 2, 0);
    textures().add("halves", std::move(halves));
    Sprite* sprite = m_layer->add(Sprite::create("halves"), kInside);
    const Vec2 solid = kInside - Vec2(0, 4);
    const Vec2 justOutside = kInside;

    struct Case {
        void (*apply)(Sprite*);
        Color4 inner;
        bool spreads;
    };
    for (const auto& [apply, inner, spreads] : {Case{vtutils::selectSprite, {219, 89, 89, 255}, false},
                                                {vtutils::alphaSprite, {255, 255, 255, 255}, false},
                                                {vtutils::blurSprite, kRed, true},
                                                {vtutils::bluralphaSprite, {255, 255, 255, 255}, true},
                                                {vtutils::removeShader, kRed, false}}) {
        apply(nullptr);
        apply(sprite);
        const Image frame = capture();
        EXPECT_NEAR(pixelAt(frame, solid).r, inner.r, 2);
        EXPECT_NEAR(pixelAt(frame, solid).g, inner.g, 2);
        EXPECT_EQ(pixelAt(frame, justOutside).r > 0, spreads);
    }
}

TEST_F(Buttons, AFrameListSkipsMissingNamesAndFallsBackToItsFirstFrame) {
    addFrame("wide", {300, 50});
    const auto sprite = GxTiledSprite::createWithSpriteFrameName({"red", "missing", "wide"});
    EXPECT_EQ(takeBadAssets(), Log{"missing"});
    for (const auto& [index, width] : {std::pair{1, 300}, {2, 100}, {1, 300}, {-1, 100}}) {
        sprite->setTileIndex(index);
        EXPECT_EQ(sprite->getContentSize().width, width);
    }
}

TEST_F(Buttons, ATiledButtonShowsListChangesAtTheNextIndex) {
    m_assets.write("first.png", encodePng(solidImage(100, 50, kRed)));
    addFrame("other", {10, 10});
    SpriteFrame* red = spriteFrames().get("red");
    SpriteFrame* other = spriteFrames().get("other");
    const auto notePressed = [this](const Click& click) {
        if (click.released() && click.sender->isSelected()) m_log.push_back("still pressed");
        return true;
    };
    GxTouchTiledSprite* button = m_layer->add(GxTouchTiledSprite::create("first.png", {}, {}, notePressed), kInside);
    const auto shown = [button] { return static_cast<Sprite*>(button->getNormalImage())->getSpriteFrame(); };

    button->addFrame(red);
    button->setTileIndex(1);
    button->removeFrame(other);
    button->replaceFrame(red, other);
    EXPECT_EQ(shown(), red);
    button->setNormalImage(makeSprite("red"));
    EXPECT_EQ(shown(), other);
    EXPECT_EQ(button->getFrameCount(), 2);

    tap(kInside);
    EXPECT_EQ(takeLog(), Log{"still pressed"});
    EXPECT_FALSE(button->isSelected());
}

}  // namespace
}  // namespace orb
