/*
 * Checks scroll views, menu items and edit boxes by sending them touches, wheel turns and keys and
 * reading the state that results. The scroll tests share a view 500 high over content 3000 high,
 * whose offset runs from -2500, showing the content's top, to 0, showing its bottom. Dragging
 * towards larger y raises it.
 */
#include "engine/input/Input.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace orb {
namespace {

using WidgetTest = EngineTest;

class ScrollViewTest : public EngineTest {
protected:
    ScrollViewTest() {
        m_view->setContentSize({400, 500});
        m_view->setInnerContainerSize({400, 3000});
        m_view->setBounceEnabled(true);
    }
    float offset() const { return m_view->getInnerContainerPosition().y; }
    /// The white of the bar shows in the green of a red content.
    static int barPixels() {
        const Image frame = capture();
        int count = 0;
        for (float y = 0; y < 500; ++y) count += pixelAt(frame, {393, y}).g > 0;
        return count;
    }

    ScrollView* m_view = show(ScrollView::create());
};

TEST_F(ScrollViewTest, FollowsADragAlongItsDirectionAndClipsItsContent) {
    m_view->add(LayerColor::create({255, 0, 0, 255}, {400, 3000}));
    EXPECT_EQ(offset(), -2500);
    drag({100, 100}, {200, 400});
    // Starts outside the view, 400 wide, and must move nothing. Of the first drag only the 300
    // along y count: -2500 + 300 = -2200.
    drag({600, 100}, {600, 400});
    // The bar's share of the view is the view's share of the content: about 83 pixels.
    EXPECT_NEAR(barPixels(), 500 * 500 / 3000, 10);
    wait(1);
    EXPECT_EQ(barPixels(), 0);
    EXPECT_EQ(m_view->getInnerContainerPosition(), Vec2(0, -2200));
    EXPECT_EQ(pixelAt(capture(), {10, 499}).r, 255);
    EXPECT_EQ(pixelAt(capture(), {10, 500}).r, 0);
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndComesToRest) {
    input().touchBegan({100, 0});
    for (int y = 20; y <= 200; y += 20) {
        input().touchMoved({100, y});
        step();
    }
    input().touchEnded({100, 200});
    ASSERT_TRUE(runUntil([&] { return !m_view->isAutoScrolling(); }, 5));
    // The finger alone brings the offset to -2300; the rest has to come from the glide.
    EXPECT_GT(offset(), -2000);
}

TEST_F(ScrollViewTest, BouncesBackFromItsEdgeWhichTheWheelNeverPasses) {
    drag({100, 400}, {100, 100});
    EXPECT_LT(offset(), -2550);
    wait(2);
    EXPECT_EQ(offset(), -2500);

    input().wheelTurned({100, 100}, -100);
    for (int i = 0; i < 120; ++i) {
        step();
        // Checked at each step, since an overshoot that springs back would not show at the end.
        ASSERT_LE(offset(), 0.01);
    }
    EXPECT_NEAR(offset(), 0, 0.01);
}

TEST_F(WidgetTest, AMenuItemActsOnlyOnAReleaseInside) {
    int presses = 0;
    const auto face = [] { return LayerColor::create({}, {100, 100}); };
    MenuItem* item = show(MenuItem::create(face(), face(), [&] { ++presses; }));
    // Out of the item, 100 wide, and then into it from outside: neither counts as a press.
    drag({10, 10}, {300, 10});
    drag({300, 10}, {10, 10});
    tap({10, 10});
    item->setVisible(false);
    tap({10, 10});
    EXPECT_EQ(presses, 1);
}

TEST_F(WidgetTest, AnEditBoxCountsCharactersAndReturnsOnce) {
    std::vector<std::string> returned;
    EditBox* box = show(EditBox::create({200, 50}, nullptr, 16));
    box->setMaxLength(4);
    box->setReturnListener([&](EditBox& sender) { returned.push_back(sender.getText()); });
    input().textTyped("early");
    tap({10, 10});
    // The newline is dropped and the limit of 4 cuts the last syllable. Backspace then removes one
    // whole character, though it has three bytes in UTF-8.
    input().textTyped("a\n쿠폰번호");
    input().keyPressed(KeyCode::Backspace);
    input().keyPressed(KeyCode::Enter);
    // Leaving the box after Enter must not report the text again.
    tap({500, 500});
    EXPECT_EQ(returned, std::vector<std::string>{"a쿠폰"});
}

}  // namespace
}  // namespace orb
