#include "kit/util/Bits.h"

#include <algorithm>
#include <bitset>

namespace orb {

std::int32_t bytesToInt(ByteView bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return static_cast<std::int32_t>(value);
}

Bytes intToByte(std::int32_t value, int length) {
    Bytes bytes(static_cast<std::size_t>(std::max(length, 0)));
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, value >>= 8) {
        *byte = static_cast<std::uint8_t>(value);
    }
    return bytes;
}

std::string uintToBinary(std::uint32_t value) {
    return std::bitset<32>(value).to_string();
}

std::string intToBinary(std::int32_t value) {
    return uintToBinary(static_cast<std::uint32_t>(value));
}

std::uint32_t binaryToUint(std::string_view text) {
    std::uint32_t value = 0;
    for (const char digit : text) BitCalc::addValue(value, static_cast<std::uint32_t>(digit - '0'));
    return value;
}

std::int32_t binaryToInt(std::string_view text) {
    return static_cast<std::int32_t>(binaryToUint(text));
}

namespace vtutils {

int result_Pow(int base, int exponent) {
    std::uint32_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= static_cast<std::uint32_t>(base);
    return static_cast<int>(power);
}

int pow_(int base, int exponent) {
    return result_Pow(base, std::max(exponent, 1));
}

}  // namespace vtutils

}  // namespace orb
