#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace orb {

/// The standard alphabet of RFC 4648, padded.
std::string base64_encode(ByteView bytes);
std::string base64_encode(std::string_view text);
/// Decodes up to the first character outside the alphabet; padding is optional.
std::string base64_decode(std::string_view text);

}  // namespace orb
