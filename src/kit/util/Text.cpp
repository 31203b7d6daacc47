#include "kit/util/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orb::vtutils {
namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <class String, class View, class Convert>
String converted(View text, Convert convert) {
    String result(text.size(), {});
    std::ranges::transform(text, result.begin(), convert);
    return result;
}

template <class Integer>
std::string digitsOf(Integer value, int base) {
    if (base < 2 || base > 36) return {};
    std::array<char, sizeof(Integer) * 8 + 1> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, base).ptr};
}

std::string decimalDigits(double rest, int firstPlace) {
    constexpr double kSmallestRest = 1e-14;
    std::string text;
    for (int place = firstPlace; place >= 0 || rest > kSmallestRest; --place) {
        const double weight = std::pow(10.0, place);
        const int digit = std::clamp(static_cast<int>(rest / weight), 0, 9);
        rest -= digit * weight;
        text += static_cast<char>('0' + digit);
        if (place == 0 && rest > kSmallestRest) text += '.';
    }
    return text;
}

}  // namespace

bool iequals(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::vector<std::string> str_split(std::string_view text, char delimiter) {
    std::vector<std::string> pieces;
    parse(pieces, text, delimiter);
    return pieces;
}

void parse(std::vector<std::string>& out, std::string_view text, char delimiter) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(delimiter, start), text.size());
        out.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> split(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> pieces;
    for (std::size_t start = text.find_first_not_of(delimiters); start != text.npos;) {
        const std::size_t end = text.find_first_of(delimiters, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return pieces;
}

void ReplaceString(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string withLineBreaks(std::string_view text) {
    return converted<std::string>(text, [](char c) { return c == '|' ? '\n' : c; });
}

std::string xstrupr(std::string_view text) {
    return converted<std::string>(text, upper);
}

std::string xstrlor(std::string_view text) {
    return converted<std::string>(text, lower);
}

std::wstring StringToWString(std::string_view text) {
    return converted<std::wstring>(text, [](char c) { return static_cast<wchar_t>(static_cast<signed char>(c)); });
}

std::string WStringToString(std::wstring_view text) {
    return converted<std::string>(text, [](wchar_t c) { return static_cast<char>(c); });
}

std::string clarify_number(std::int64_t value) {
    constexpr std::size_t kGroup = 3;
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    for (std::size_t end = text.size(); end > firstDigit + kGroup; end -= kGroup) text.insert(end - kGroup, 1, ',');
    return text;
}

std::string ltoa(std::int64_t value, int base) {
    return digitsOf(value, base);
}

std::string ltoa(std::uint64_t value, int base) {
    return digitsOf(value, base);
}

std::string itoa(std::int32_t value, int base) {
    return digitsOf(value, base);
}

std::string itoa(std::uint32_t value, int base) {
    return digitsOf(value, base);
}

std::string ftoa(double value, int precision) {
    return fmt::format("{:.{}f}", value, precision >= 0 && precision <= 9 ? precision : 4);
}

std::string dtoa(double value) {
    if (std::isnan(value)) return "nan";
    if (value == 0) return "0";
    const std::string sign = value < 0 ? "-" : "";
    if (std::isinf(value)) return sign + "inf";

    const double magnitude = std::abs(value);
    const double logarithm = std::log10(magnitude);
    const int place = static_cast<int>(logarithm);
    if (place > -9 && place < (value < 0 ? 9 : 14)) return sign + decimalDigits(magnitude, std::max(place, 0));

    const int exponent = static_cast<int>(std::floor(logarithm));
    const auto mantissa = static_cast<double>(magnitude / std::pow(10.0L, exponent));
    return fmt::format("{}{}e{:+}", sign, decimalDigits(mantissa, 0), exponent);
}

std::int64_t leadingInteger(std::string_view text) {
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

std::int64_t my_atoll(std::string_view digits) {
    std::uint64_t value = 0;
    for (const char digit : digits) value = value * 10 + static_cast<std::uint64_t>(digit - '0');
    return static_cast<std::int64_t>(value);
}

}  // namespace orb::vtutils
