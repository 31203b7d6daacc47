#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scheduler.h"

namespace orb {

class Action;
class Listener;
class Renderer;

/// One element of the scene graph. A parent owns its children and places them relative to its lower-left corner.
/// Children of negative z are drawn first, then the node, then the rest; equal z in order of adding.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;
    static RefPtr<Node> create() { return makeRef<Node>(); }

    virtual void addChild(RefPtr<Node> child, int z = 0);
    /// Places and adds a child, and lends it back with its own type.
    template <class T>
    T* add(const RefPtr<T>& child, Vec2 position, int z = 0) {
        child->setPosition(position);
        return add(child, z);
    }
    template <class T>
    T* add(const RefPtr<T>& child, int z = 0) {
        addChild(child, z);
        return child;
    }
    /// Cleaning up stops the actions and timers of the child and all below it. Anything but a child is ignored.
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return m_parent; }
    /// In drawing order. Walk a copy if the walk can add or remove any.
    const std::vector<RefPtr<Node>>& getChildren() const { return m_children; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    void setZOrder(int z);
    int getZOrder() const { return m_z; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(std::string_view name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    /// Borrowed.
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    void setPosition(Vec2 position) { m_position = position; }
    void setPositionX(float x) { m_position.x = x; }
    void setPositionY(float y) { m_position.y = y; }
    Vec2 getPosition() const { return m_position; }
    /// As a fraction of the content size: the point that the position places and that the node scales and turns about.
    void setAnchorPoint(Vec2 anchor) { m_anchor = anchor; }
    Vec2 getAnchorPoint() const { return m_anchor; }
    /// Places the node by its lower-left corner; it still scales and turns about the anchor.
    void setIgnoreAnchorForPosition(bool ignore) { m_ignoreAnchor = ignore; }
    virtual void setContentSize(Size size) { m_contentSize = size; }
    Size getContentSize() const { return m_contentSize; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }
    void setScaleX(float x) { m_scale.x = x; }
    void setScaleY(float y) { m_scale.y = y; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    /// Degrees, clockwise.
    void setRotation(float degrees) { m_rotation = degrees; }
    float getRotation() const { return m_rotation; }

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    /// The node and all its ancestors are visible.
    bool isShown() const;
    /// Opacity and colour do not pass down to children.
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setColor(Color3 color) { m_color = color; }
    Color3 getColor() const { return m_color; }

    Affine getNodeToParent() const;
    Affine getNodeToWorld() const;
    /// The node's own space has its origin at the lower-left corner of its content.
    Vec2 convertToNodeSpace(Vec2 world) const { return getNodeToWorld().inverse()(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorld()(local); }
    Rect getContentRect() const { return {Vec2{}, m_contentSize}; }
    /// In the parent's space.
    Rect getBoundingBox() const { return getNodeToParent().bounds(getContentRect()); }
    bool containsWorldPoint(Vec2 world) const { return getContentRect().contains(convertToNodeSpace(world)); }

    /// Each hook passes itself on to the children, so an override calls its base. A node added to a scene that has
    /// finished entering gets onEnter and then onEnterTransitionDidFinish.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Between onEnter and onExit. Only then do its actions and timers run.
    bool isRunning() const { return m_running; }
    /// Stops the actions and timers of the node and all below it.
    void cleanup();

    /// Holds the node's own actions and timers, not its children's.
    void pause() { m_timers.setPaused(true); }
    void resume() { m_timers.setPaused(!m_running); }

    /// See engine/actions/Actions.h.
    void runAction(std::unique_ptr<Action> action, int tag = kNoTag);
    void stopActionByTag(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    int getNumberOfRunningActions() const;

    /// Timers of this node, as in Timers: `schedule(&PlayScene::tick, kFrameTime)`.
    template <class Target, class Method>
    void schedule(Method Target::*method, float interval) {
        m_timers.schedule(static_cast<Target*>(this), method, interval);
    }
    template <class Target, class Method>
    void scheduleOnce(Method Target::*method, float delay) {
        m_timers.scheduleOnce(static_cast<Target*>(this), method, delay);
    }
    void schedule(TimerId id, float interval, TimerCallback callback);
    void scheduleOnce(TimerId id, float delay, TimerCallback callback);
    void unschedule(TimerId id) { m_timers.unschedule(id); }
    bool isScheduled(TimerId id) const { return m_timers.isScheduled(id); }
    /// Has update() called in every step.
    void scheduleUpdate();
    void unscheduleUpdate() { unschedule(&Node::update); }
    virtual void update(float /*dt*/) {}

    /// Draws the node and its children, if it is visible.
    void visit(Renderer& renderer, const Affine& parentToWorld);

protected:
    /// The node's own picture, in its own space.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}
    /// The node with its children.
    virtual void drawTree(Renderer& renderer, const Affine& toWorld);

private:
    friend class Input;
    friend class Listener;

    void insertChild(RefPtr<Node> child);
    template <class Visitor>
    void forEachChild(Visitor visitor);

    Node* m_parent = nullptr;
    std::vector<RefPtr<Node>> m_children;
    std::vector<Listener*> m_listeners;
    Timers m_timers{this};
    std::string m_name;
    void* m_userData = nullptr;
    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Size m_contentSize;
    float m_rotation = 0;
    int m_z = 0;
    int m_tag = kNoTag;
    Color3 m_color = kWhite;
    std::uint8_t m_opacity = kOpaque;
    bool m_visible = true;
    bool m_ignoreAnchor = false;
    bool m_running = false;
    bool m_transitionFinished = false;
};

}  // namespace orb
