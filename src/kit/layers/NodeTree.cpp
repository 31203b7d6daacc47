/*
 * Walks the node tree, downwards to pause, resume or hit-test a subtree and upwards to add up
 * positions, and works out scales that enlarge a node by a number of points.
 */
#include "kit/layers/NodeTree.h"

#include <algorithm>

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace orb {
namespace {

// Depth first, each child before its own children. The operation must not add or remove children,
// as the list is being iterated.
void forEachDescendant(Node* node, void (Node::*operation)()) {
    if (!node) return;
    for (Node* child : node->getChildren()) {
        (child->*operation)();
        forEachDescendant(child, operation);
    }
}

// A side of 100 and 10 points give 1.1. A side of zero gives 1, which avoids the division. The
// node's present scale plays no part.
float scaleToGrow(float side, float points) {
    return side > 0 ? (side + points) / side : 1;
}

}  // namespace

void childAllPauseActionScheduler(Node* node) {
    forEachDescendant(node, &Node::pause);
}

void childAllResumeActionScheduler(Node* node) {
    forEachDescendant(node, &Node::resume);
}

bool getIsParentVisible(const Node* node) {
    return node && node->isShown();
}

bool childContainTouch(const Node* node, const Touch& touch) {
    // A hidden node rules out its whole subtree.
    if (!getIsParentVisible(node)) return false;
    const auto isHit = [&touch](const Node* child) { return childContainTouch(child, touch); };
    // A hit on a descendant counts even outside this node's own bounds.
    if (std::ranges::any_of(node->getChildren(), isHit)) return true;
    // The first byte is read from whatever user data is set, so in such a subtree it must point to
    // readable memory or be null.
    const auto* mark = static_cast<const unsigned char*>(node->getUserData());
    return mark && *mark != 0 && node->containsWorldPoint(touch.location);
}

Vec2 getParentPos(const Node* node) {
    Vec2 sum;
    // Starts at the parent, so the node's own position is left out; a root gives zero.
    for (const Node* above = node->getParent(); above; above = above->getParent()) sum += above->getPosition();
    return sum;
}

float getScaleXAdd(const Node* node, float points) {
    return scaleToGrow(node->getContentSize().width, points);
}

float getScaleYAdd(const Node* node, float points) {
    return scaleToGrow(node->getContentSize().height, points);
}

}  // namespace orb
