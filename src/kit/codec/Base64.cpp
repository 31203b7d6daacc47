/*
 * Converts between bytes and Base64 text with a bit accumulator: input is shifted in at the low
 * end, output is cut from the top, and `pending` counts the bits not yet used.
 */
#include "kit/codec/Base64.h"

namespace orb {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr std::uint32_t kDigitMask = 0x3f;

}  // namespace

std::string base64_encode(ByteView bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        for (pending += 8; pending >= kDigitBits; pending -= kDigitBits) {
            text += kAlphabet[bits >> (pending - kDigitBits) & kDigitMask];
        }
    }
    // One or two bytes over leave 2 or 4 bits, moved to the top of a last digit: 0x4D gives 'T',
    // its remaining 01 becomes 010000 or 'Q', and the padding makes "TQ==".
    if (pending > 0) text += kAlphabet[bits << (kDigitBits - pending) & kDigitMask];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string base64_encode(std::string_view text) {
    return base64_encode(asBytes(text));
}

std::string base64_decode(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const char character : text) {
        const std::size_t digit = kAlphabet.find(character);
        if (digit == std::string_view::npos) break;
        bits = bits << kDigitBits | static_cast<std::uint32_t>(digit);
        pending += kDigitBits;
        if (pending < 8) continue;
        pending -= 8;
        bytes += static_cast<char>(bits >> pending);
    }
    // Fewer than 8 bits left over are dropped.
    return bytes;
}

}  // namespace orb
