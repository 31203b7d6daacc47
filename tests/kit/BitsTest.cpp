#include "kit/util/Bits.h"

#include <gtest/gtest.h>

namespace orb::vtutils {
namespace {

TEST(Bits, BytesAreBigEndian) {
    EXPECT_EQ(intToByte(5000, 4), (Bytes{0, 0, 0x13, 0x88}));
    EXPECT_EQ(intToByte(-1, 2), (Bytes{0xff, 0xff}));
    EXPECT_EQ(bytesToInt(Bytes{0x13, 0x88}), 5000);
    EXPECT_EQ(bytesToInt(Bytes{0xff}), 255);
    EXPECT_EQ(intToBinary(5), std::string(29, '0') + "101");
    EXPECT_EQ(binaryToInt(intToBinary(-1)), -1);
}

TEST(Bits, FieldsReachBothEndsOfTheWord) {
    std::uint32_t word = 0xffffffff;
    BitCalc::insertMiddleValue(word, 4, 7, 5);
    BitCalc::insertMiddleValue(word, 16, 31, 0x1234);
    BitCalc::setValue(word, 0, 0);
    EXPECT_EQ(word, 0x1234ff5eU);
    EXPECT_EQ(BitCalc::getValuesCnt(0xf1, 8, 1), 5);
    EXPECT_EQ(BitCalc::getValuesCnt(0xf1, 32, 0), 27);
    EXPECT_EQ(BitCalc::getValuesCnt(0xf1, 8, 2), 0);
}

TEST(Bits, PowersWrapAroundAtThirtyTwoBits) {
    EXPECT_EQ(result_Pow(3, 21), 1870418611);
    EXPECT_EQ(pow_(3, 0), 3);
}

}  // namespace
}  // namespace orb::vtutils
