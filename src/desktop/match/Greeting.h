#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orb {

/// Which end of the link a game is. The caller greets first.
enum class LinkRole { Listener, Caller };

/// The first frame that each end sends.
std::string makeGreeting(LinkRole role, std::string_view playerName);
/// The player's name, cut and free of control characters; nothing unless the frame is a greeting from that end.
std::optional<std::string> readGreeting(LinkRole role, std::string_view frame);

}  // namespace orb
