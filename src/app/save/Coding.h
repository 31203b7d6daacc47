#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace orb {

/// Two lower-case digits for each byte.
std::string hexStr2(ByteView bytes);
/// An odd last digit is dropped, and a character that is no digit counts as 255.
Bytes decodeHexString(std::string_view text);

/// The bytes XORed with the repeating key; a second pass gives them back. It deters a casual editor and no more.
Bytes scrambled(ByteView bytes, ByteView key);

}  // namespace orb
