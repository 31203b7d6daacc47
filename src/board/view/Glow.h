#pragma once

#include "engine/nodes/Sprite.h"

namespace orb {

/// A white copy of the frame's shape that fades out towards its middle. The picture is made once for each frame.
RefPtr<Sprite> makeGlow(SpriteFrame& frame);

}  // namespace orb
