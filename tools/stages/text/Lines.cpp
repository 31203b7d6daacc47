/*
 * Splits text into lines and lines into words without copying, so the text must outlive each Line
 * and the words taken from it. Every read shortens the rest from the left and trims it again,
 * which is why an empty rest means that no word is left.
 */
#include "stages/text/Lines.h"

#include <fmt/ranges.h>
#include <charconv>

namespace orb::stages {
namespace {

constexpr std::string_view kBlanks = " \t\r";

}  // namespace

void Line::skipBlanks() {
    // Without any other character the search gives npos, and the minimum then removes everything.
    m_rest.remove_prefix(std::min(m_rest.find_first_not_of(kBlanks), m_rest.size()));
    m_rest = m_rest.substr(0, m_rest.find_last_not_of(kBlanks) + 1);
}

void Line::expectEnd() const {
    if (!atEnd()) throw Mistake("\"{}\" is too much", m_rest);
}

std::string_view Line::word() {
    if (atEnd()) throw Mistake("the line ends too early");
    const std::string_view taken = m_rest.substr(0, m_rest.find_first_of(kBlanks));
    m_rest.remove_prefix(taken.size());
    skipBlanks();
    return taken;
}

std::vector<std::string_view> Line::words() {
    std::vector<std::string_view> all;
    while (!atEnd()) all.push_back(word());
    return all;
}

bool Line::take(std::string_view expected) {
    // Tries the word on a copy, so a mismatch leaves this line untouched.
    if (atEnd() || Line(*this).word() != expected) return false;
    word();
    return true;
}

int Line::number(int least, int most) {
    const std::string_view text = word();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is no digit, so "12x" is caught by the end pointer
    // and a value too large for int by the error.
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most) {
        throw Mistake("\"{}\" is not a number from {} to {}", text, least, most);
    }
    return value;
}

int Line::choice(std::span<const std::string_view> names) {
    const std::string_view text = word();
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) throw Mistake("\"{}\" is not one of {}", text, fmt::join(names, ", "));
    return static_cast<int>(found - names.begin());
}

void forEachLine(std::string_view text, const std::function<void(Line&)>& visit) {
    for (int number = 1; !text.empty(); ++number) {
        // A last line without a newline ends at its last character, which then belongs to the
        // line: "ab" gives end 1 and a length of 2, "a\n" gives end 1 and a length of 1.
        const std::size_t end = std::min(text.find('\n'), text.size() - 1);
        Line line(text.substr(0, text[end] == '\n' ? end : end + 1));
        text.remove_prefix(end + 1);
        // Blank lines are skipped but still counted.
        if (!line.atEnd()) within(fmt::format("line {}", number), [&] { visit(line); });
    }
}

}  // namespace orb::stages
