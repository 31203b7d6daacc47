/*
 * Turns lines of text into calls on Driver. Driver::run trims each line and hands it to execute,
 * which tries the rows of kCommands in order; matches compares the words with a row's usage and
 * fills a Call, and the row's run function then acts on that Call. The usage string is thus both
 * the grammar and the help text, so the two cannot drift apart. The first line that fails ends the
 * run.
 */
#include "drive/Commands.h"

#include <fmt/core.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

#include "drive/Driver.h"
#include "engine/base/Json.h"
#include "engine/base/Report.h"
#include "kit/util/Text.h"

namespace orb {
namespace {

/// One use of a command, with its arguments.
struct Call {
    // Reads a pair of arguments starting at `first`, without a range check: drag takes point(0)
    // for X1 Y1 and point(2) for X2 Y2, and matches has made sure that all four are there.
    Vec2 point(std::size_t first) const { return {numbers[first], numbers[first + 1]}; }

    Driver& driver;
    std::ostream& output;
    std::vector<float> numbers;
    std::string file;
};

struct Command {
    /// Words in capitals are arguments: FILE is a path, which may hold blanks and so comes last, and any other is a
    /// number.
    std::string_view usage;
    std::string_view help;
    /// False if it could not be done.
    bool (*run)(Call& call);
};

/// Makes a command of an action that cannot fail.
template <auto action>
bool always(Call& call) {
    action(call);
    return true;
}

const Command kCommands[] = {
    {"wait SECONDS", "runs that much game time",
     [](Call& call) {
         // A negative time runs no step and counts as a failure, while 0 runs none and succeeds.
         call.driver.wait(call.numbers[0]);
         return call.numbers[0] >= 0;
     }},
    {"until menu", "runs until the menu takes input", [](Call& call) { return call.driver.untilMenu(); }},
    {"until idle", "runs until the play waits for the player or is over",
     [](Call& call) { return call.driver.untilIdle(); }},
    {"until result", "runs until the result shows", [](Call& call) { return call.driver.untilResult(); }},
    {"tap X Y", "taps; the screen is 720 x 1280, from the bottom left",
     always<[](Call& call) { call.driver.tap(call.point(0)); }>},
    {"drag X1 Y1 X2 Y2", "drags", always<[](Call& call) { call.driver.drag(call.point(0), call.point(2)); }>},
    {"back", "presses the back key", always<[](Call& call) { call.driver.back(); }>},
    {"background", "sends the game to the background", always<[](Call& call) { call.driver.background(); }>},
    {"foreground", "brings it back", always<[](Call& call) { call.driver.foreground(); }>},
    {"play MODE NUMBER", "from the menu, loads a stage of mode 0 (stages) or 2 (arcade), locked or not",
     [](Call& call) { return call.driver.play(static_cast<int>(call.numbers[0]), static_cast<int>(call.numbers[1])); }},
    {"auto", "hands the play to auto play, closing tutorials and declining continues",
     [](Call& call) { return call.driver.startAutoPlay(); }},
    {"shot FILE", "draws the frame and saves it as PNG", [](Call& call) { return call.driver.shot(call.file); }},
    {"state", "prints one line of JSON",
     always<[](Call& call) { call.output << toCompactJson(call.driver.state()) << std::endl; }>},
};

std::optional<float> readNumber(std::string_view word) {
    constexpr float kLargest = 1e9f;
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number: "12px" stops at "p" and is refused. The bound also turns
    // away infinity, and NaN, for which the comparison is false. It keeps later casts to int, and
    // the count of 60 steps a second, within range.
    const bool sound = error == std::errc() && end == word.data() + word.size() && std::abs(value) <= kLargest;
    return sound ? std::optional(value) : std::nullopt;
}

constexpr std::string_view kBlanks = " \t\r";

/// The line from its word at `index` to its last, without the blanks around them.
std::string_view fromWord(std::string_view line, std::size_t index) {
    // A search that finds nothing gives npos, the largest value; min turns that into the end of
    // the line, where remove_prefix with npos would be undefined.
    const auto skip = [&line](std::size_t end) { line.remove_prefix(std::min(end, line.size())); };
    for (std::size_t word = 0; word < index; ++word) {
        skip(line.find_first_not_of(kBlanks));
        skip(line.find_first_of(kBlanks));
    }
    skip(line.find_first_not_of(kBlanks));
    // If nothing but blanks is left, npos + 1 wraps to 0, which gives an empty view.
    return line.substr(0, line.find_last_not_of(kBlanks) + 1);
}

/// Fills in the call's arguments if the line's words are a use of the command.
bool matches(const Command& command, std::string_view line, const std::vector<std::string>& words, Call& call) {
    const std::vector<std::string> expected = vtutils::split(command.usage, " ");
    const bool endsInFile = expected.back() == "FILE";
    if (endsInFile ? words.size() < expected.size() : words.size() != expected.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i] == "FILE") {
            // Taken from the line rather than from the words, so that blanks inside the path stay
            // as typed: "shot my  frame.png" gives "my  frame.png".
            call.file = fromWord(line, i);
        } else if (expected[i] == vtutils::xstrupr(expected[i])) {
            const std::optional<float> number = readNumber(words[i]);
            if (!number) return false;
            call.numbers.push_back(*number);
        } else if (words[i] != expected[i]) {
            return false;
        }
    }
    return true;
}

/// What went wrong, if anything did.
const char* execute(Driver& driver, std::string_view line, std::ostream& output) {
    const std::vector<std::string> words = vtutils::split(line, kBlanks);
    for (const Command& command : kCommands) {
        // A fresh Call for each row, since a row that fails to match may have left numbers behind:
        // "tap 5 x" stores 5 before it fails at x.
        Call call{driver, output};
        if (!matches(command, line, words, call)) continue;
        if (command.run(call)) return nullptr;
        return words[0] == "until" ? "gave up waiting" : "could not be done";
    }
    return "bad command";
}

}  // namespace

std::string describeCommands() {
    std::string text = "Commands, one a line on standard input:\n";
    for (const Command& command : kCommands) text += fmt::format("  {:<20}{}\n", command.usage, command.help);
    return text;
}

bool Driver::run(std::istream& commands, std::ostream& output) {
    std::string line;
    // The quit check comes first, so no further line is awaited after the game has asked to end.
    // Blank lines and comments count too, which keeps the reported number that of the input.
    for (int number = 1; !director().isEndRequested() && std::getline(commands, line); ++number) {
        const std::string_view command = fromWord(line, 0);
        if (command.empty() || command.starts_with('#')) continue;
        if (const char* problem = execute(*this, command, output)) {
            report(fmt::format("line {}, \"{}\": {}", number, line, problem));
            return false;
        }
        // The count runs from launch, so a wrong frame in the driver's first step is reported with
        // the first command.
        if (m_redraws.wrong > 0) {
            report(
                fmt::format("line {}, \"{}\": the frame of step {}, drawn by its changes, differs from the whole frame",
                            number, line, m_redraws.firstWrongStep));
            return false;
        }
    }
    return true;
}

}  // namespace orb
