#include "engine/scene/Node.h"

#include "engine/input/Listeners.h"
#include "engine/scene/Timer.h"

namespace orb {

Node::Node() {
    m_timers.setPaused(true);
}

Node::~Node() {
    while (!m_listeners.empty()) m_listeners.back()->detach();
    for (const auto& child : m_children) child->m_parent = nullptr;
}

template <class Visitor>
void Node::forEachChild(Visitor visitor) {
    const std::vector<RefPtr<Node>> children = m_children;
    for (const auto& child : children) {
        if (child->m_parent == this) visitor(*child);
    }
}

void Node::insertChild(RefPtr<Node> child) {
    const auto place = std::ranges::upper_bound(m_children, child->m_z, {}, [](const auto& node) { return node->m_z; });
    m_children.insert(place, std::move(child));
}

void Node::addChild(RefPtr<Node> child, int z) {
    if (!child) return;
    child->removeFromParent(false);
    child->m_parent = this;
    child->m_z = z;
    // Held through its enter hooks, which may remove it again.
    const RefPtr<Node> added = child;
    insertChild(std::move(child));
    if (m_running) added->onEnter();
    if (m_transitionFinished && added->m_running) added->onEnterTransitionDidFinish();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    const RefPtr<Node> self = this;
    const RefPtr<Node> leaving = child;
    // Unlisted first, so that an exit hook which removes it again finds nothing to do.
    if (std::erase(m_children, child) == 0) return;
    if (child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->m_parent = nullptr;
}

void Node::removeAllChildren(bool cleanup) {
    forEachChild([&](Node& child) { removeChild(&child, cleanup); });
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find_if(m_children, [tag](const auto& child) { return child->m_tag == tag; });
    return found != m_children.end() ? found->get() : nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find_if(m_children, [name](const auto& child) { return child->m_name == name; });
    return found != m_children.end() ? found->get() : nullptr;
}

void Node::setZOrder(int z) {
    if (std::exchange(m_z, z) == z || !m_parent) return;
    RefPtr<Node> self = this;
    if (std::erase(m_parent->m_children, this) > 0) m_parent->insertChild(std::move(self));
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

Affine Node::getNodeToParent() const {
    const Vec2 anchor(m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height);
    Affine transform = Affine::place({}, m_rotation, m_scale);
    const Vec2 shift = m_ignoreAnchor ? anchor - transform(anchor) : -transform(anchor);
    transform.origin = m_position + shift;
    return transform;
}

Affine Node::getNodeToWorld() const {
    return m_parent ? m_parent->getNodeToWorld() * getNodeToParent() : getNodeToParent();
}

void Node::onEnter() {
    m_running = true;
    resume();
    forEachChild([](Node& child) {
        if (!child.m_running) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    m_transitionFinished = true;
    forEachChild([](Node& child) {
        if (child.m_running && !child.m_transitionFinished) child.onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    forEachChild([](Node& child) { child.onExitTransitionDidStart(); });
}

void Node::onExit() {
    m_running = false;
    m_transitionFinished = false;
    pause();
    forEachChild([](Node& child) {
        if (child.m_running) child.onExit();
    });
}

void Node::cleanup() {
    const RefPtr<Node> self = this;
    m_timers.unscheduleAll();
    forEachChild([](Node& child) { child.cleanup(); });
}

void Node::runAction(ActionPtr action, int tag) {
    if (!action) return;
    Timer& timer = m_timers.add(TimerPhase::Action);
    timer.action = std::move(action);
    timer.tag = tag;
}

void Node::stopActionByTag(int tag) {
    m_timers.removeIf([tag](const Timer& timer) { return timer.action && timer.tag == tag; });
}

void Node::stopAllActions() {
    m_timers.removeIf([](const Timer& timer) { return timer.action != nullptr; });
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(m_timers.m_timers, [tag](Timer* timer) { return timer->action && timer->tag == tag; });
}

int Node::getNumberOfRunningActions() const {
    return std::ranges::count_if(m_timers.m_timers, [](Timer* timer) { return timer->action != nullptr; });
}

void Node::schedule(TimerId id, float interval, TimerCallback callback) {
    m_timers.schedule(id, interval, std::move(callback));
}

void Node::scheduleOnce(TimerId id, float delay, TimerCallback callback) {
    m_timers.scheduleOnce(id, delay, std::move(callback));
}

void Node::scheduleUpdate() {
    if (isScheduled(&Node::update)) return;
    Timer& timer = m_timers.add(TimerPhase::Update);
    timer.id = &Node::update;
    timer.callback = timerCallback(this, &Node::update);
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (m_visible) drawTree(renderer, parentToWorld * getNodeToParent());
}

void Node::drawTree(Renderer& renderer, const Affine& toWorld) {
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child) (*child)->visit(renderer, toWorld);
    if (m_opacity > 0) draw(renderer, toWorld);
    for (; child != m_children.end(); ++child) (*child)->visit(renderer, toWorld);
}

}  // namespace orb
