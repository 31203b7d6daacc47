/*
 * Checks the text and number helpers against small tables of input and expected result, with an
 * eye to the edges: empty text, the lowest integer, letters outside ASCII and numbers too large
 * for plain digits.
 */
#include "kit/util/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orb::vtutils {
namespace {

using Pieces = std::vector<std::string>;

TEST(Text, GroupsDigitsInThrees) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567890123, "1,234,567,890,123"},
        {-100, "-100"},
        {-123456, "-123,456"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(clarify_number(value), text);
}

TEST(Text, TheTwoSplittersDifferOnEmptyPieces) {
    // An empty piece between two separators is kept, but not one after the last separator, so
    // "a,,b," gives three pieces.
    EXPECT_EQ(str_split("a,,b,", ','), (Pieces{"a", "", "b"}));
    EXPECT_EQ(str_split(",", ','), Pieces{""});
    EXPECT_EQ(str_split("", ','), Pieces{});
    // Here the second argument is a set of separator characters, and empty pieces are dropped.
    EXPECT_EQ(split(";a,;b,", ",;"), (Pieces{"a", "b"}));
    EXPECT_EQ(split("a,b", ","), (Pieces{"a", "b"}));
}

TEST(Text, ReplacingAlwaysEnds) {
    const char* cases[][4] = {
        {"a|b|c", "|", "\n", "a\nb\nc"}, {"aab", "ab", "b", "ab"}, {"aa", "a", "aa", "aaaa"}, {"ab", "", "x", "ab"}};
    // Text that was put in is not searched again: "aab" becomes "ab" and not "b", and "aa" can
    // double without looping. An empty search text changes nothing.
    for (const auto& [before, from, to, after] : cases) {
        std::string text = before;
        ReplaceString(text, from, to);
        EXPECT_EQ(text, after);
    }
}

TEST(Text, CaseConcernsAsciiLettersOnly) {
    EXPECT_TRUE(iequals("Ko", "kO"));
    EXPECT_FALSE(iequals("ko", "kor"));
    // These two differ only in bit 0x20, the same bit that separates 'K' from 'k'.
    EXPECT_FALSE(iequals("[", "{"));
    EXPECT_EQ(xstrlor("AZ@[É"), "az@[É");
    EXPECT_EQ(xstrupr("az`{é"), "AZ`{é");
    EXPECT_EQ(WStringToString(StringToWString("é")), "é");
}

TEST(Text, FormatsNumbers) {
    const std::pair<std::string, const char*> cases[] = {
        {itoa(-255, 16), "-ff"},   {itoa(-255, 1), ""},       {itoa(0xffffffffU, 36), "1z141z3"},
        {ftoa(2.5, 1), "2.5"},     {ftoa(2.5, 10), "2.5000"}, {dtoa(0), "0"},
        {dtoa(1200), "1200"},      {dtoa(-12.5), "-12.5"},    {dtoa(0.5), "0.5"},
        {dtoa(2e9), "2000000000"}, {dtoa(-2e9), "-2e+9"},     {dtoa(1.5e14), "1.5e+14"},
        {dtoa(1e-9), "1e-9"},      {dtoa(NAN), "nan"},        {dtoa(-INFINITY), "-inf"}};
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // The lowest value has no positive counterpart in its type; its magnitude, 2^63, is a one and
    // 63 zeros.
    EXPECT_EQ(ltoa(std::numeric_limits<std::int64_t>::min(), 2), "-1" + std::string(63, '0'));
}

}  // namespace
}  // namespace orb::vtutils
