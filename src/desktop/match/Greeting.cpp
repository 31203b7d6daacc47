/*
 * Writes and reads the greeting of a match link: a fixed opening that depends on the sender's
 * role, then the player's name. Reading demands the exact opening and tidies the name, which comes
 * from the other side.
 */
#include "desktop/match/Greeting.h"

#include "engine/base/Utf8.h"

namespace orb {
namespace {

constexpr std::size_t kMaxNameLength = 24;

std::string_view opening(LinkRole role) {
    return role == LinkRole::Caller ? "ORBVALE 1 CALL " : "ORBVALE 1 ANSWER ";
}

bool isControl(char32_t c) {
    const bool breaksOrTurnsLines = (c >= 0x2028 && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
    return c < U' ' || (c >= 0x7f && c < 0xa0) || breaksOrTurnsLines;
}

}  // namespace

std::string makeGreeting(LinkRole role, std::string_view playerName) {
    return std::string(opening(role)).append(playerName);
}

std::optional<std::string> readGreeting(LinkRole role, std::string_view frame) {
    if (!frame.starts_with(opening(role))) return std::nullopt;
    std::u32string name = decodeUtf8(frame.substr(opening(role).size()));
    // Control characters go first, so the limit of 24 counts only the characters that remain.
    std::erase_if(name, isControl);
    return encodeUtf8(name.substr(0, kMaxNameLength));
}

}  // namespace orb
