#pragma once

#include "engine/image/TextureArchive.h"

namespace orb {

/// The packer masks the sprite sheets with this key and the game opens them with it.
inline constexpr TextureArchiveKey kDefaultTextureArchiveKey{0x4f726276, 0x616c6521, 0x9e3779b9, 0x7f4a7c15};

}  // namespace orb
