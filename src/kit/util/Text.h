#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orb::vtutils {

/// Equality that ignores the case of ASCII letters.
bool iequals(std::string_view a, std::string_view b);

/// The pieces between delimiters: "a,,b," gives "a", "" and "b"; an empty text gives none.
std::vector<std::string> str_split(std::string_view text, char delimiter);
/// Appends what str_split() gives.
void parse(std::vector<std::string>& out, std::string_view text, char delimiter);
/// The non-empty pieces between runs of any of the delimiters.
std::vector<std::string> split(std::string_view text, std::string_view delimiters);

/// Replaces every occurrence, going on after each inserted text. An empty `from` changes nothing.
void ReplaceString(std::string& text, std::string_view from, std::string_view to);
inline constexpr auto& findAndReplace = ReplaceString;
/// A string-table text as it is shown: every "|" becomes a line break.
std::string withLineBreaks(std::string_view text);

/// Copies with the ASCII letters in upper or lower case.
[[nodiscard]] std::string xstrupr(std::string_view text);
[[nodiscard]] std::string xstrlor(std::string_view text);

/// One code unit for each byte and back; neither decodes UTF-8.
std::wstring StringToWString(std::string_view text);
std::string WStringToString(std::wstring_view text);

/// 1234567 as "1,234,567".
std::string clarify_number(std::int64_t value);
/// The digits 0-9 and a-z; empty for a base outside 2 to 36.
std::string ltoa(std::int64_t value, int base);
std::string ltoa(std::uint64_t value, int base);
std::string itoa(std::int32_t value, int base);
std::string itoa(std::uint32_t value, int base);
/// Fixed notation with 0 to 9 decimals; any other precision means 4.
std::string ftoa(double value, int precision);
/// Up to 14 decimals, with an exponent for very large and very small magnitudes.
std::string dtoa(double value);

/// The number a text starts with, after blanks and a sign; 0 if there is none, the nearest limit if it is too large.
std::int64_t leadingInteger(std::string_view text);
/// Takes every character for a digit, unchecked.
std::int64_t my_atoll(std::string_view digits);

}  // namespace orb::vtutils
