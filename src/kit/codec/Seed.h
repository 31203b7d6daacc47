#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/base/Bytes.h"

// The SEED block cipher of RFC 4269.
namespace orb {

/// A block, a key or an initialisation vector.
using SeedBlock = std::array<std::uint8_t, 16>;
using SeedRoundKeys = std::array<std::uint32_t, 32>;

/// The first 16 bytes, completed with zeros.
SeedBlock toSeedBlock(ByteView bytes);

SeedRoundKeys SeedRoundKey(const SeedBlock& key);
void SeedEncrypt(SeedBlock& block, const SeedRoundKeys& roundKeys);
void SeedDecrypt(SeedBlock& block, const SeedRoundKeys& roundKeys);

namespace vtutils {

Bytes SEED_CBC_PKCS5_ENCRYPT(const SeedBlock& key, const SeedBlock& iv, ByteView plain);
/// Nothing unless the input is whole blocks that end in a valid pad.
std::optional<Bytes> SEED_CBC_PKCS5_DECRYPT(const SeedBlock& key, const SeedBlock& iv, ByteView cipher);

}  // namespace vtutils
}  // namespace orb
