/*
 * Tracks fingers through a listener on an empty child above the content and turns their list into
 * scrolling or zooming. One finger goes on to ScrollView's own touch handlers, while two drive a
 * pinch that ends in setZoom. Lifting a finger clears the last distance, so a later pinch starts
 * afresh.
 */
#include "kit/widgets/VTZoomScrollView.h"

#include <algorithm>

namespace orb {
namespace {

constexpr int kAboveContent = 100;

}  // namespace

VTZoomScrollView::VTZoomScrollView() {
    const RefPtr<Node> cover = Node::create();
    addFixedChild(cover, kAboveContent);
    m_zoomListener.onBegan = [this](Touch& touch) { return onTouchBegan_zoom(touch); };
    m_zoomListener.onMoved = [this](Touch& touch) { onTouchMoved_zoom(touch); };
    m_zoomListener.onEnded = [this](Touch& touch) { onTouchEnded_zoom(touch); };
    m_zoomListener.onCancelled = [this](Touch& touch) { ccTouchCancelled_zoom(touch); };
    m_zoomListener.attach(*cover);
}

void VTZoomScrollView::setZoomScrollTouchEnabled(bool enabled) {
    m_zoomListener.setEnabled(enabled);
    if (enabled) return;
    // Cancelled in the base view before the list is cleared, since the listener, now off, will not
    // report their end.
    for (Touch& finger : m_fingers) onTouchCancelled(finger);
    initTouchesZoom();
}

void VTZoomScrollView::setInnerContainerSize(Size size) {
    ScrollView::setInnerContainerSize(size);
    // setZoom passes scaled sizes through here too. Were they to replace the origin size, each
    // zoom would multiply the one before.
    if (!m_originSize) setOriginSize(size);
}

void VTZoomScrollView::setZoom(float zoom) {
    // Read before the size changes. Content 1000 wide at x -100 has its middle at 400; at zoom 1.2
    // it goes to 400 - 600 = -200, unless the clamp moves it.
    const Vec2 middle = getInnerContainerPosition() + getInnerContainerSize().center();
    const Size size = m_originSize.value_or(Size{}) * zoom;
    getInnerContainer()->setScale(zoom);
    setInnerContainerSize(size);
    checkBoardPosition(middle - size.center());
}

void VTZoomScrollView::moveInnerPosition(Vec2 delta) {
    stopAutoScroll();
    checkBoardPosition(getInnerContainerPosition() + delta);
}

void VTZoomScrollView::initTouchesZoom() {
    m_fingers.clear();
    m_lastDistance.reset();
}

void VTZoomScrollView::onExit() {
    initTouchesZoom();
    ScrollView::onExit();
}

void VTZoomScrollView::onTouchMoved(Touch& touch) {
    if (m_fingers.size() <= 1) ScrollView::onTouchMoved(touch);
}

bool VTZoomScrollView::onTouchBegan_zoom(Touch& touch) {
    forget(touch);
    m_fingers.push_back(touch);
    onTouchBegan(touch);
    return true;
}

void VTZoomScrollView::onTouchMoved_zoom(Touch& touch) {
    const auto finger = std::ranges::find(m_fingers, touch.id, &Touch::id);
    if (finger == m_fingers.end()) return;
    *finger = touch;
    if (m_zoomOn && isTouchEnabled() && m_fingers.size() == 2) pinch();
    onTouchMoved(touch);
}

void VTZoomScrollView::onTouchEnded_zoom(Touch& touch) {
    // The base view finishes this touch before forget begins a new scroll with a finger that
    // stays.
    onTouchEnded(touch);
    forget(touch);
}

void VTZoomScrollView::ccTouchCancelled_zoom(Touch& touch) {
    onTouchCancelled(touch);
    forget(touch);
}

void VTZoomScrollView::forget(const Touch& touch) {
    if (std::erase_if(m_fingers, [&](const Touch& finger) { return finger.id == touch.id; }) == 0) return;
    m_lastDistance.reset();
    if (m_fingers.size() != 1) return;
    // The finger that stays scrolls on from where it is now, without a jump.
    onTouchCancelled(m_fingers[0]);
    onTouchBegan(m_fingers[0]);
}

void VTZoomScrollView::pinch() {
    const float distance = (m_fingers[1].location - m_fingers[0].location).length();
    // The first move of a pinch has no earlier distance and adds 0. Later, at sensitivity 0.005,
    // fingers going from 200 to 240 apart add 0.2.
    const float zoom = getZoom() + (distance - m_lastDistance.value_or(distance)) * m_sensitivity;
    m_lastDistance = distance;
    setZoom(std::max(std::min(zoom, m_maxZoom), m_minZoom));
}

}  // namespace orb
