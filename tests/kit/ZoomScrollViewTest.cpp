/*
 * Drives a scroll view with simulated fingers and reads back its inner position and zoom. Each
 * test starts from the same half-scrolled view. One finger scrolls, two fingers zoom if zooming is
 * on, and the content may not leave a gap in the view.
 */
#include "KitTest.h"
#include "engine/input/Input.h"
#include "kit/layers/VtLayer.h"
#include "kit/widgets/VTZoomScrollView.h"

namespace orb {
namespace {

class ZoomScrollView : public KitTest {
protected:
    ZoomScrollView() {
        m_layer = show(createLayer<VtLayer>());
        m_view = m_layer->add(VTZoomScrollView::create(), {0, 150});
        m_view->setContentSize({720, 870});
        m_view->setInnerContainerSize({720, 3000});
        // The inner position can run from 870 - 3000 = -2130 to 0, so this start leaves room to
        // scroll both ways.
        m_view->checkBoardPosition({0, -1000});
    }

    /// Two fingers 100 apart move up by 50, and then the second one by `spread` more. They stay down.
    static void pinch(float spread) {
        input().touchBegan({300, 400}, 0);
        input().touchBegan({300, 500}, 1);
        input().touchMoved({300, 500}, 1);
        input().touchMoved({300, 450}, 0);
        input().touchMoved({300, 550}, 1);
        input().touchMoved({300, 550 + spread}, 1);
        step();
    }

    VtLayer* m_layer = nullptr;
    VTZoomScrollView* m_view = nullptr;
};

TEST_F(ZoomScrollView, KeepsTheViewCovered) {
    m_view->checkBoardPosition({10, 10});
    EXPECT_EQ(m_view->getInnerContainerPosition(), Vec2(0, 0));
    m_view->moveInnerPosition({-5, -2500});
    // -2500 is held at -2130, where the content's top meets the view's top. The content is just as
    // wide as the view, so x stays 0.
    EXPECT_EQ(m_view->getInnerContainerPosition(), Vec2(0, -2130));
}

TEST_F(ZoomScrollView, AFingerOnAButtonStillScrollsUnlessTouchIsOff) {
    addFrame("tile", {720, 3000});
    // The button covers the whole content, so the drags below begin on it wherever the view is
    // scrolled.
    m_view->add(m_layer->makeButton("tile", [] {}), {360, 1500});
    drag({300, 400}, {300, 600});
    // 200 points upwards from -1000.
    EXPECT_NEAR(m_view->getInnerContainerPosition().y, -800, 1);
    m_view->setTouchEnabled(false);
    drag({300, 400}, {300, 600});
    EXPECT_NEAR(m_view->getInnerContainerPosition().y, -800, 1);
}

TEST_F(ZoomScrollView, TwoFingersDoNotScrollAndTheLastOneGoesOnWithoutAJump) {
    m_view->setMaxZoom(2);
    pinch(100);
    EXPECT_EQ(m_view->getZoom(), 1);
    // Both fingers moved up by 50, yet the position stays: a pair does not scroll even when
    // zooming is off.
    EXPECT_EQ(m_view->getInnerContainerPosition().y, -1000);
    input().touchEnded({300, 650}, 1);
    input().touchMoved({300, 470}, 0);
    // The first finger was last at 450, so only its 20 points to 470 count, not the way it went
    // while both were down.
    EXPECT_NEAR(m_view->getInnerContainerPosition().y, -980, 1);
}

TEST_F(ZoomScrollView, APinchZoomsAboutTheMiddleWithinItsLimits) {
    m_view->setZoomOn(true);
    m_view->setMinZoom(0.5f);
    m_view->setMaxZoom(2);
    pinch(100);
    EXPECT_FLOAT_EQ(m_view->getZoom(), 1.5f);
    EXPECT_NEAR(m_view->getInnerContainerSize().height, 4500, 1);
    // The content point 1500 above the bottom stays at height 500 in the view: -1000 + 1500
    // before, -1750 + 1500 * 1.5 after.
    EXPECT_NEAR(m_view->getInnerContainerPosition().y, -1750, 1);
    input().touchMoved({300, 1000}, 1);
    EXPECT_EQ(m_view->getZoom(), 2);
}

}  // namespace
}  // namespace orb
