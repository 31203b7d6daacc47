#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace orb {

class Node;

/// A change to a node over time, built from the functions of `act` and started with Node::runAction:
///
///     star->runAction(act::sequence(act::scaleTo(0.2f, 1.5f, ease::backOut), act::fadeOut(0.1f), act::removeSelf()));
class Action {
public:
    struct Run {
        Node& node;
        /// Turns true when a step stops the action or removes its node.
        const bool& stopped;
    };

    virtual ~Action() = default;
    /// Nothing while it goes on; once it has finished, the part of `dt` it did not use. It can then be played again.
    virtual std::optional<float> advance(const Run& run, float dt) = 0;
    /// An instant step that is due still happens when the step before it has stopped the action.
    virtual bool isInstant() const { return false; }
};

using ActionPtr = std::unique_ptr<Action>;
using ActionList = std::vector<ActionPtr>;

/// Maps the share of the time gone to the share of the change made.
using Ease = float (*)(float);

namespace ease {
float linear(float t);
float sineOut(float t);
float sineInOut(float t);
float backOut(float t);
/// With a period of 0.3.
float elasticOut(float t);
}  // namespace ease

/// Durations are in seconds. A change starts from the state the node has when its turn comes.
namespace act {

ActionPtr moveTo(float duration, Vec2 position, Ease ease = ease::linear);
/// Adds to whatever else moves the node meanwhile.
ActionPtr moveBy(float duration, Vec2 offset, Ease ease = ease::linear);
ActionPtr scaleTo(float duration, float scale, Ease ease = ease::linear);
ActionPtr scaleTo(float duration, Vec2 scale, Ease ease = ease::linear);
ActionPtr scaleBy(float duration, float factor, Ease ease = ease::linear);
/// The shorter way round.
ActionPtr rotateTo(float duration, float degrees, Ease ease = ease::linear);
ActionPtr rotateBy(float duration, float degrees, Ease ease = ease::linear);
ActionPtr fadeTo(float duration, std::uint8_t opacity, Ease ease = ease::linear);
ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);
ActionPtr tintTo(float duration, Color3 color);
ActionPtr delay(float duration);
/// Shows the frames on a sprite, each for `frameTime`; the last one stays.
ActionPtr animate(SpriteFrameList frames, float frameTime);

ActionPtr call(std::function<void()> callback);
ActionPtr call(std::function<void(Node*)> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

/// One after the other.
ActionPtr sequence(ActionList steps);
/// All at once; it lasts as long as the longest.
ActionPtr together(ActionList parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);

ActionList list(std::same_as<ActionPtr> auto... actions) {
    ActionList result;
    (result.push_back(std::move(actions)), ...);
    return result;
}
ActionPtr sequence(std::same_as<ActionPtr> auto... steps) {
    return sequence(list(std::move(steps)...));
}
ActionPtr together(std::same_as<ActionPtr> auto... parts) {
    return together(list(std::move(parts)...));
}

}  // namespace act
}  // namespace orb
