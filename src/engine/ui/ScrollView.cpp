/*
 * Scrolls by moving an inner node, which holds the children, behind a clipped view. Touches move
 * it directly while update measures the finger's speed; after release, glide carries on with that
 * speed, pays off the distance owed to the wheel and springs back from beyond an edge. Positions
 * are those of the inner node's lower left corner, so they are zero or negative within bounds:
 * with a view 300 high and content 1000 high, y runs from -700 at the top to 0 at the bottom.
 * Changes through setInnerContainerPosition notify the scroll listener and bring the bar back.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/Renderer.h"

namespace orb {
namespace {

/// Rates of decay, a second.
constexpr float kGlideFriction = 2.5f;
constexpr float kOverrunFriction = 25;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 18;

constexpr float kSlowestGlide = 15;
constexpr float kFastestGlide = 9000;
/// How much of each step's finger speed goes into the speed at release.
constexpr float kSpeedSmoothing = 0.5f;
/// How far the content follows the finger beyond its edge.
constexpr float kOverrunGive = 0.4f;
constexpr float kPointsPerNotch = 130;
/// Closer than this, a movement has arrived.
constexpr float kNearEnough = 0.5f;

constexpr float kBarLinger = 0.6f;
constexpr float kBarFade = 0.25f;
constexpr float kBarOpacity = 110;
constexpr float kShortestBar = 36;

/// The part of a movement that is made in `dt` when it decays at that rate.
Vec2 easedStep(Vec2 left, float rate, float dt) {
    // The exponential makes the motion independent of the frame rate: two steps of dt / 2 leave as
    // much as one of dt. At a rate of 18 and 1/60 s, a step covers about 26%. A short rest is
    // returned whole, or the movement would never end.
    return left.length() < kNearEnough ? left : left * (1 - std::exp(-rate * dt));
}

/// Start and length of a bar's thumb.
std::pair<float, float> thumb(float view, float content, float scrolled, float margin) {
    const float track = view - 2 * margin;
    // With a view of 300, content of 1000 and a margin of 10, the track is 280 and the thumb 84
    // long; scrolled by 350 of 700, it starts at 10 + 196 / 2 = 108. The content must be larger
    // than the view, which drawBar checks, or the next line could divide by zero.
    const float length = std::min(track, std::max(kShortestBar, track * view / content));
    return {margin + (track - length) * std::clamp(scrolled / (content - view), 0.0f, 1.0f), length};
}

}  // namespace

ScrollView::ScrollView() {
    const RefPtr<Node> inner = Node::create();
    m_inner = inner;
    // Not through addChild, which would hand the node to itself.
    addFixedChild(inner);

    m_touchListener.swallowsTouches = true;
    m_touchListener.onBegan = [this](Touch& touch) { return onTouchBegan(touch); };
    m_touchListener.onMoved = [this](Touch& touch) { onTouchMoved(touch); };
    m_touchListener.onEnded = [this](Touch& touch) { onTouchEnded(touch); };
    m_touchListener.onCancelled = [this](Touch& touch) { onTouchCancelled(touch); };
    m_touchListener.attach(*this);
    m_wheelListener.onWheel = [this](Vec2 pointer, float notches) { return onWheel(pointer, notches); };
    m_wheelListener.attach(*this);
}

void ScrollView::addChild(RefPtr<Node> child, int z) {
    m_inner->addChild(std::move(child), z);
}

void ScrollView::setContentSize(Size size) {
    Node::setContentSize(size);
    // The container must not be smaller than the new view. This also takes the content back to its
    // top.
    ScrollView::setInnerContainerSize(getInnerContainerSize());
}

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    m_inner->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    // Lines up the top edges. The scroll listener is not called for this move.
    m_inner->setPosition({0, view.height - getInnerContainerSize().height});
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    // A move to the same place leaves m_restTime running, so the bar can fade.
    if (position == getInnerContainerPosition()) return;
    m_inner->setPosition(position);
    m_restTime = 0;
    if (m_onScroll) m_onScroll();
}

Vec2 ScrollView::clampInnerPosition(Vec2 position) const {
    const Size view = getContentSize();
    const Size content = getInnerContainerSize();
    return {std::min(0.0f, std::max(position.x, view.width - content.width)),
            std::min(0.0f, std::max(position.y, view.height - content.height))};
}

void ScrollView::setTouchEnabled(bool enabled) {
    m_touchListener.setEnabled(enabled);
    m_wheelListener.setEnabled(enabled);
    // Later moves of that touch no longer match m_finger and are ignored.
    if (!enabled) m_finger.reset();
}

bool ScrollView::isAutoScrolling() const {
    const Vec2 position = getInnerContainerPosition();
    // A position beyond an edge counts too, so the content springs back even when it was released
    // without speed.
    return !m_finger && (m_velocity != Vec2{} || m_wheelDebt != Vec2{} || position != clampInnerPosition(position));
}

void ScrollView::stopAutoScroll() {
    m_velocity = {};
    m_wheelDebt = {};
}

Vec2 ScrollView::alongDirection(Vec2 offset) const {
    return {m_direction == Direction::Vertical ? 0 : offset.x, m_direction == Direction::Horizontal ? 0 : offset.y};
}

bool ScrollView::onTouchBegan(Touch& touch) {
    if (!isTouchEnabled() || !isShown() || !containsWorldPoint(touch.location)) return false;
    // One finger scrolls at a time; a second one is turned away.
    if (m_finger && m_finger != touch.id) return false;
    stopAutoScroll();
    m_finger = touch.id;
    m_fingerLocation = convertToNodeSpace(touch.location);
    m_draggedThisStep = {};
    return true;
}

void ScrollView::onTouchMoved(Touch& touch) {
    if (m_finger != touch.id) return;
    const Vec2 location = convertToNodeSpace(touch.location);
    // Measured in the view's space, which does not move with the content.
    const Vec2 dragged = alongDirection(location - std::exchange(m_fingerLocation, location));
    m_draggedThisStep += dragged;

    const Vec2 from = getInnerContainerPosition();
    // Splits the drag into the part within bounds, followed fully, and the rest, followed at 0.4
    // or not at all. From y = -10, a drag of 30 has 10 inside and 20 beyond, so the content stops
    // at 20 * 0.4 = 8.
    const Vec2 inside = clampInnerPosition(from + dragged) - clampInnerPosition(from);
    setInnerContainerPosition(from + inside + (dragged - inside) * (m_bounce ? kOverrunGive : 0));
}

void ScrollView::onTouchEnded(Touch& touch) {
    if (m_finger != touch.id) return;
    m_finger.reset();
    // Limits the speed and keeps its direction.
    if (m_velocity.length() > kFastestGlide) m_velocity = m_velocity * (kFastestGlide / m_velocity.length());
}

void ScrollView::onTouchCancelled(Touch& touch) {
    if (m_finger != touch.id) return;
    m_finger.reset();
    stopAutoScroll();
}

bool ScrollView::onWheel(Vec2 pointer, float notches) {
    if (!isShown() || !containsWorldPoint(pointer)) return false;
    const float distance = notches * kPointsPerNotch;
    const Vec2 wanted = m_wheelDebt + (m_direction == Direction::Horizontal ? Vec2(distance, 0) : Vec2(0, -distance));
    const Vec2 position = getInnerContainerPosition();
    m_velocity = {};
    // The debt is cut to what the content can still move: at y = -50, a notch that asks for 130
    // upwards leaves a debt of 50. Debt from earlier notches is included, so quick turns add up.
    m_wheelDebt = clampInnerPosition(position + wanted) - clampInnerPosition(position);
    return true;
}

void ScrollView::onEnter() {
    Node::onEnter();
    // A finger left over from before would make onTouchBegan refuse new ones.
    m_finger.reset();
    scheduleUpdate();
}

void ScrollView::update(float dt) {
    m_restTime += dt;
    if (m_finger) {
        // Moves the speed halfway to the finger's latest. A finger that rests lets 800 fall to
        // 400, then 200, so a pause before lifting leaves little glide.
        m_velocity += (std::exchange(m_draggedThisStep, {}) / dt - m_velocity) * kSpeedSmoothing;
    } else if (isAutoScrolling()) {
        glide(dt);
    }
}

void ScrollView::glide(float dt) {
    const Vec2 wheeled = easedStep(m_wheelDebt, kWheelRate, dt);
    m_wheelDebt -= wheeled;
    // Friction alone would only approach zero, and isAutoScrolling would stay true.
    if (m_velocity.length() < kSlowestGlide) m_velocity = {};
    const Vec2 position = getInnerContainerPosition() + m_velocity * dt + wheeled;

    const Vec2 inside = clampInnerPosition(position);
    const Vec2 overrun = position - inside;
    // Beyond an edge the speed decays ten times as fast, so a throw overshoots just a little.
    m_velocity = m_velocity * std::exp(-(overrun == Vec2{} ? kGlideFriction : kOverrunFriction) * dt);
    // easedStep gives back a small overrun whole, so the content comes to rest exactly on its
    // edge. Without bounce the overrun is cut at once.
    setInnerContainerPosition(m_bounce ? inside + (overrun - easedStep(overrun, kSpringRate, dt)) : inside);
}

void ScrollView::drawTree(Renderer& renderer, const Affine& toWorld) {
    renderer.clipToRect(toWorld, getContentRect(), [&] { Node::drawTree(renderer, toWorld); });
    // Drawn after the children and outside the clip, so it lies on top of them.
    drawBar(renderer, toWorld);
}

void ScrollView::drawBar(Renderer& renderer, const Affine& toWorld) const {
    // Full until 0.6 s of rest, half at 0.725 s and gone at 0.85 s.
    const float shown = m_bar.autoHide ? std::clamp(1 - (m_restTime - kBarLinger) / kBarFade, 0.0f, 1.0f) : 1;
    const Color4 color = premultiplied(m_bar.color, static_cast<std::uint8_t>(kBarOpacity * shown));
    const Size view = getContentSize();
    const Size content = getInnerContainerSize();
    // Grows towards the top of the content, as the thumb's y does, so the vertical thumb needs no
    // flipping.
    const Vec2 scrolled = -getInnerContainerPosition();
    if (m_direction != Direction::Horizontal && content.height > view.height) {
        const auto [y, height] = thumb(view.height, content.height, scrolled.y, m_bar.margin.y);
        renderer.drawRect(toWorld, {view.width - m_bar.margin.x - m_bar.width, y, m_bar.width, height}, color);
    }
    if (m_direction != Direction::Vertical && content.width > view.width) {
        const auto [x, width] = thumb(view.width, content.width, scrolled.x, m_bar.margin.x);
        renderer.drawRect(toWorld, {x, m_bar.margin.y, width, m_bar.width}, color);
    }
}

}  // namespace orb
