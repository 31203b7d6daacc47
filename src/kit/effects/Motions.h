#pragma once

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace orb {

namespace act {

/// The endless swelling of a button that wants to be pressed, between `scale` and `scale * peak`.
ActionPtr pulse(float peak = 1.05f, float scale = 1);
/// The quicker one of a headline.
ActionPtr shortPulse();
/// Shows the frames once, then removes the node.
ActionPtr burst(SpriteFrameList frames, float frameTime);

}  // namespace act

/// A sprite that stays hidden for `delay` seconds, plays the frames once and removes itself.
RefPtr<Sprite> makeBurst(SpriteFrameList frames, float frameTime, float delay = 0);
/// The frames `first` to `last` of a pattern such as "effect/color{:02}.webp". A missing one is reported and left out.
SpriteFrameList numberedFrames(std::string_view pattern, int first, int last);

}  // namespace orb
