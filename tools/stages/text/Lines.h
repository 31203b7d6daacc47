#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "stages/Mistake.h"

namespace orb::stages {

/// Whether the text has nothing but these characters.
inline bool consistsOf(std::string_view text, std::string_view characters) {
    return text.find_first_not_of(characters) == std::string_view::npos;
}

/// The words of one line, taken from the left.
class Line {
public:
    explicit Line(std::string_view text) : m_rest(text) { skipBlanks(); }

    bool atEnd() const { return m_rest.empty(); }
    std::string_view rest() const { return m_rest; }
    void expectEnd() const;

    std::string_view word();
    std::vector<std::string_view> words();
    /// Takes the next word only if it is this one.
    bool take(std::string_view expected);
    int number(int least, int most);
    /// The index of the next word among the names.
    int choice(std::span<const std::string_view> names);

private:
    void skipBlanks();

    std::string_view m_rest;
};

/// Visits the lines that are not blank, and numbers the mistakes made in them.
void forEachLine(std::string_view text, const std::function<void(Line&)>& visit);

}  // namespace orb::stages
