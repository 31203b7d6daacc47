/*
 * Converts bytes to hex text and back, and masks bytes with a repeating XOR key.
 */
#include "app/save/Coding.h"

namespace orb {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

unsigned hexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return 255;
}

}  // namespace

std::string hexStr2(ByteView bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += kHexDigits[byte / 16];
        text += kHexDigits[byte % 16];
    }
    return text;
}

Bytes decodeHexString(std::string_view text) {
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The cast keeps the low eight bits, so a bad digit gives a value and no error: "0g"
        // becomes 0xff and "g0" becomes 0xf0.
        bytes[i] = static_cast<std::uint8_t>(hexValue(text[2 * i]) * 16 + hexValue(text[2 * i + 1]));
    }
    return bytes;
}

Bytes scrambled(ByteView bytes, ByteView key) {
    Bytes result(bytes.begin(), bytes.end());
    for (std::size_t next = 0; std::uint8_t & byte : result) {
        // The key is read before the wrap is tested, so it needs at least one byte unless `bytes`
        // is empty. With three key bytes, the fourth data byte meets the first again.
        byte ^= key[next];
        if (++next == key.size()) next = 0;
    }
    return result;
}

}  // namespace orb
