#pragma once

#include "engine/nodes/Sprite.h"

namespace orb {

/// The bar along the foot of the display: the way to the third star, or the arcade game's moves.
struct Gauge {
    void build(Node& topBar);
    /// `whole` of 0 leaves the bar as it is.
    void show(float part, float whole);

    Sprite* frame = nullptr;
    Sprite* bar = nullptr;
};

}  // namespace orb
