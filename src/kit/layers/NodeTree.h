#pragma once

#include "engine/base/Geometry.h"

namespace orb {

class Node;
struct Touch;

/// Hold and release the actions and timers of everything below the node, but not its own.
void childAllPauseActionScheduler(Node* node);
void childAllResumeActionScheduler(Node* node);

/// The node exists, and it and all its ancestors are visible.
bool getIsParentVisible(const Node* node);
/// Whether the touch lies on a shown node of the subtree that is a touch target: its user data points to a non-zero
/// byte.
bool childContainTouch(const Node* node, const Touch& touch);
/// The sum of the ancestors' positions, whatever their scale and rotation.
Vec2 getParentPos(const Node* node);
/// The scale that makes the node so many points wider or higher.
float getScaleXAdd(const Node* node, float points);
float getScaleYAdd(const Node* node, float points);

}  // namespace orb
