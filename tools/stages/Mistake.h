#pragma once

#include <fmt/format.h>
#include <stdexcept>
#include <string>

#include "board/GridPos.h"

namespace orb::stages {

/// Something that the designer has to mend. It gathers its place on the way up and ends in main.
class Mistake : public std::runtime_error {
public:
    template <class... Args>
    explicit Mistake(fmt::format_string<Args...> reason, Args&&... args)
        : std::runtime_error(fmt::format(reason, std::forward<Args>(args)...)) {}
};

/// Runs the work, and puts the place in front of any mistake in it.
auto within(std::string_view place, auto&& work) {
    try {
        return work();
    } catch (const Mistake& mistake) {
        throw Mistake("{}: {}", place, mistake.what());
    }
}

/// A cell as the text shows it: all three count from 1, and rows from the top.
inline std::string placeOf(int mapIndex, GridPos pos) {
    return fmt::format("map {}, row {}, column {}", mapIndex + 1, kBoardSide - pos.y, pos.x + 1);
}

}  // namespace orb::stages
