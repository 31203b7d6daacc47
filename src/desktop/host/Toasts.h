#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Scheduler.h"

namespace orb {

/// Short messages drawn over the game, one at a time.
class Toasts {
public:
    static constexpr float kShort = 2.5f;
    static constexpr float kLong = 6;

    /// Takes the place of the one before.
    void show(std::string_view text, float seconds = kShort);
    void hide();
    /// Empty when none is showing.
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
    Timers m_timers;
};

/// A text of the string table, with `detail` in place of its "%s".
std::string hostText(std::string_view key, std::string_view detail = {});

}  // namespace orb
