#pragma once

#include "engine/base/Geometry.h"

namespace orb {

/// Stretches the design area over the frame, each axis on its own.
struct View {
    float scaleX() const { return frameSize.width / designSize.width; }
    float scaleY() const { return frameSize.height / designSize.height; }

    /// The pixels that the game is drawn into.
    Size frameSize{720, 1280};
    /// The coordinates that the game is written in.
    Size designSize{720, 1280};
};

}  // namespace orb
