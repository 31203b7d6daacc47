#pragma once

#include "engine/image/Image.h"

namespace orb::pack {

/// Fails unless copies of `image` laid side by side show no seam: its edges are opaque, and each edge follows the one
/// across from it about as smoothly as neighbouring pixels inside follow each other.
void checkTiles(const Image& image);

/// Fails if an ornament, a pixel where `drawn` differs from `bare`, lies within `margin` pixels of what `cover` covers.
void checkCovers(const Image& drawn, const Image& bare, const Image& cover, int margin);

}  // namespace orb::pack
