#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace orb {

/// Up to four bytes, most significant first.
std::int32_t bytesToInt(ByteView bytes);
/// The low `length` bytes of the value, most significant first.
Bytes intToByte(std::int32_t value, int length);

/// 32 characters "0" and "1", most significant first, and back.
std::string uintToBinary(std::uint32_t value);
std::string intToBinary(std::int32_t value);
std::uint32_t binaryToUint(std::string_view text);
std::int32_t binaryToInt(std::string_view text);

namespace vtutils {

/// Powers with 32-bit wrap-around. Below an exponent of 1, result_Pow() gives 1 and pow_() gives the base.
int result_Pow(int base, int exponent);
int pow_(int base, int exponent);

}  // namespace vtutils

/// Bits count from 0 at the least significant one.
class BitCalc {
public:
    /// Replaces the bits `from` to `to`, both included. The value is not cut to that width.
    static constexpr void insertMiddleValue(std::uint32_t& word, int from, int to, std::uint32_t value) {
        word = (word & ~(lowBits(to + 1) & ~lowBits(from))) | value << (from & kLastBit);
    }
    static constexpr void setValue(std::uint32_t& word, int bit, std::uint32_t value) {
        insertMiddleValue(word, bit, bit, value);
    }
    /// Pushes a bit in at the low end.
    static constexpr void addValue(std::uint32_t& word, std::uint32_t bit) { word = word << 1 | bit; }
    static constexpr bool getValue(std::uint32_t word, int bit) { return (word >> (bit & kLastBit) & 1) != 0; }
    /// How many of the lowest `count` bits equal the value.
    static constexpr int getValuesCnt(std::uint32_t word, int count, int value) {
        if (value != 0 && value != 1) return 0;
        return std::popcount((value == 1 ? word : ~word) & lowBits(count));
    }
    static constexpr bool isContainKind(std::uint32_t kinds, std::uint32_t kind) { return (kinds & kind) != 0; }

private:
    static constexpr int kLastBit = 31;

    static constexpr std::uint32_t lowBits(int count) {
        if (count <= 0) return 0;
        return count > kLastBit ? ~0U : (1U << count) - 1;
    }
};

}  // namespace orb
