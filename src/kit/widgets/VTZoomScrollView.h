#pragma once

#include <optional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace orb {

/// A scroll view with an optional pinch zoom. It hears a touch before its content does, so it scrolls even when the
/// finger lands on a button.
class VTZoomScrollView : public ScrollView {
public:
    VTZoomScrollView();
    static RefPtr<VTZoomScrollView> create() { return makeRef<VTZoomScrollView>(); }

    void setZoomOn(bool on) { m_zoomOn = on; }
    /// Zoom for each point that the fingers move apart.
    void setZoomSensitivity(float sensitivity) { m_sensitivity = sensitivity; }
    void setMinZoom(float zoom) { m_minZoom = zoom; }
    void setMaxZoom(float zoom) { m_maxZoom = zoom; }
    /// Off, it neither pinches nor hears the touches that its content takes.
    void setZoomScrollTouchEnabled(bool enabled);
    /// Keeps the middle of the content where it is.
    void setZoom(float zoom);
    float getZoom() const { return getInnerContainer()->getScaleX(); }

    /// The first size given is the size at zoom 1.
    void setInnerContainerSize(Size size) override;
    void setOriginSize(Size size) { m_originSize = size; }
    /// Moves the content to the nearest position at which it covers the view.
    void checkBoardPosition(Vec2 position) { setInnerContainerPosition(clampInnerPosition(position)); }
    void moveInnerPosition(Vec2 delta);
    void stopScrolling() { stopAutoScroll(); }
    /// Forgets the fingers that are down.
    void initTouchesZoom();

    void onTouchMoved(Touch& touch) override;
    void onExit() override;

private:
    bool onTouchBegan_zoom(Touch& touch);
    void onTouchMoved_zoom(Touch& touch);
    void onTouchEnded_zoom(Touch& touch);
    void ccTouchCancelled_zoom(Touch& touch);
    void forget(const Touch& touch);
    void pinch();

    TouchListener m_zoomListener;
    /// In order of arrival.
    std::vector<Touch> m_fingers;
    std::optional<float> m_lastDistance;
    std::optional<Size> m_originSize;
    float m_sensitivity = 0.005f;
    float m_minZoom = 1;
    float m_maxZoom = 1;
    bool m_zoomOn = false;
};

}  // namespace orb
