#pragma once

#include <string>
#include <string_view>

// A line at the top of the screen for a fault that the player should hear of: it stays over every scene and fade for
// a while, and a new one takes the place of the one before.
namespace orb {

inline constexpr float kNoticeSeconds = 8;

void showNotice(std::string_view text);
/// Empty while none shows.
std::string shownNotice();

}  // namespace orb
