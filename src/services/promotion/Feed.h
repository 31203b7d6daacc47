#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/base/Json.h"
#include "engine/base/Lifetime.h"
#include "engine/net/Http.h"

// What the promotion feeds and the more-games catalogue have in common. Their lists are texts joined by "|", and all
// comparisons ignore case.
namespace orb::feed {

/// What a missing text reads as.
inline constexpr std::string_view kEmpty = "empty";

std::string text(JsonView object, std::string_view member);
/// Empty, or kEmpty.
bool isBlank(std::string_view text);
/// Whether the feed's "DENY_APPID" names this app.
bool deniesApp(JsonView root, std::string_view appId);

/// Gets the address. `received` is called only with the body of a whole reply of status 200 and at most `maxBytes`, and
/// only within the lifetime.
void fetch(const std::string& url, const Lifetime& lifetime, std::function<void(ByteView)> received,
           std::size_t maxBytes = HttpRequest().maxReplySize);

/// Lists of two-letter country codes; a blank one, or "all", restricts nothing.
struct CountryFilter {
    /// An allow list overrides the deny list. An empty country passes only where neither restricts.
    bool admits(std::string_view country) const;

    std::string allow;
    std::string deny;
};

}  // namespace orb::feed
