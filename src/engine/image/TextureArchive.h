#pragma once

#include <array>

#include "engine/image/Image.h"

namespace orb {

/// Keeps casual eyes off the sprite sheets; it is not a secret, since the game must hold it to run.
using TextureArchiveKey = std::array<std::uint32_t, 4>;

bool isTextureArchive(ByteView file);
Bytes packTextureArchive(const Image& image, const TextureArchiveKey& key);
/// Whether the archive's stream begins as one packed with this key does. A damaged archive usually does; one packed
/// with another key almost never.
bool opensWithKey(ByteView file, const TextureArchiveKey& key);
/// Nothing if the archive is damaged or the key is wrong.
std::optional<Image> unpackTextureArchive(ByteView file, const TextureArchiveKey& key);

}  // namespace orb
