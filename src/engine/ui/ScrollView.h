#pragma once

#include <optional>

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace orb {

/// A window of its content size onto a larger inner container, with inertia, bounce and a bar. The mouse wheel scrolls
/// it too. Anchored at its corner; children go into the inner container.
class ScrollView : public Node {
public:
    enum class Direction { Vertical, Horizontal, Both };

    struct Bar {
        float width = 6;
        /// From the corner that the bar ends in.
        Vec2 margin{4, 4};
        Color3 color = kWhite;
        /// Shown only while the content moves.
        bool autoHide = true;
    };

    ScrollView();
    static RefPtr<ScrollView> create() { return makeRef<ScrollView>(); }

    /// Adds to the inner container.
    void addChild(RefPtr<Node> child, int z = 0) override;
    /// Adds to the view itself, for what must not scroll.
    void addFixedChild(RefPtr<Node> child, int z = 0) { Node::addChild(std::move(child), z); }
    void setContentSize(Size size) override;
    Node* getInnerContainer() const { return m_inner; }
    /// Never smaller than the view. The top left of the content comes into view.
    virtual void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return m_inner->getContentSize(); }
    /// Of the content's lower-left corner, so zero or negative. It is not clamped.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const { return m_inner->getPosition(); }
    /// The nearest position at which the content covers the view.
    Vec2 clampInnerPosition(Vec2 position) const;

    void setDirection(Direction direction) { m_direction = direction; }
    void setBounceEnabled(bool bounce) { m_bounce = bounce; }
    void setBar(const Bar& bar) { m_bar = bar; }
    /// Off, it ignores fingers and the wheel.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchListener.isEnabled(); }
    /// On by default. Its content is offered a touch before it.
    void setSwallowTouches(bool swallow) { m_touchListener.swallowsTouches = swallow; }
    /// Called whenever the inner container has moved.
    void setScrollListener(std::function<void()> listener) { m_onScroll = std::move(listener); }

    bool isAutoScrolling() const;
    void stopAutoScroll();

    /// The view follows one finger. Passing it the same event twice does no harm.
    virtual bool onTouchBegan(Touch& touch);
    virtual void onTouchMoved(Touch& touch);
    virtual void onTouchEnded(Touch& touch);
    virtual void onTouchCancelled(Touch& touch);
    virtual bool onWheel(Vec2 pointer, float notches);

    void onEnter() override;
    void update(float dt) override;

protected:
    void drawTree(Renderer& renderer, const Affine& toWorld) override;

private:
    Vec2 alongDirection(Vec2 offset) const;
    void glide(float dt);
    void drawBar(Renderer& renderer, const Affine& toWorld) const;

    Node* m_inner;
    TouchListener m_touchListener;
    WheelListener m_wheelListener;
    std::function<void()> m_onScroll;
    Direction m_direction = Direction::Vertical;
    Bar m_bar;
    bool m_bounce = false;
    std::optional<int> m_finger;
    Vec2 m_fingerLocation;
    Vec2 m_draggedThisStep;
    Vec2 m_velocity;
    Vec2 m_wheelDebt;
    float m_restTime = 1000;
};

}  // namespace orb
