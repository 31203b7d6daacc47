/*
 * Holds the reading rules shared by the promotion feeds: how a missing text is recognised, how a
 * "|" list is searched, and how country lists combine. Downloads also go through here, so that
 * callers see only complete, successful replies.
 */
#include "services/promotion/Feed.h"

#include <algorithm>

#include "engine/net/Http.h"
#include "kit/util/Text.h"

namespace orb::feed {
namespace {

using vtutils::iequals;

constexpr std::string_view kAll = "all";

template <class Predicate>
bool anyPiece(std::string_view list, Predicate matches) {
    return std::ranges::any_of(vtutils::str_split(list, '|'), matches);
}

// Only a list that is "all" as a whole is free; "all|KR" is read as a list of codes.
bool isFree(std::string_view list) {
    return isBlank(list) || iequals(list, kAll);
}

bool namesCountry(std::string_view list, std::string_view country) {
    return anyPiece(list, [country](std::string_view code) {
        // Among other codes "all" means nothing, and certainly not "AL".
        return !iequals(code, kAll) && iequals(code.substr(0, 2), country.substr(0, 2));
    });
}

}  // namespace

std::string text(JsonView object, std::string_view member) {
    return object[member].asString(kEmpty);
}

bool isBlank(std::string_view text) {
    return text.empty() || iequals(text, kEmpty);
}

bool deniesApp(JsonView root, std::string_view appId) {
    const std::string denied = text(root, "DENY_APPID");
    return !isBlank(denied) && anyPiece(denied, [appId](std::string_view id) { return iequals(id, appId); });
}

void fetch(const std::string& url, const Lifetime& lifetime, std::function<void(ByteView)> received,
           std::size_t maxBytes) {
    constexpr int kHttpOk = 200;
    http().send({.url = url, .maxReplySize = maxBytes},
                lifetime.guard([received = std::move(received)](const HttpResponse& reply) {
                    // Any other outcome is dropped without a word to the caller, so whoever counts
                    // replies must cope with one that never comes.
                    if (reply.succeeded && reply.status == kHttpOk) received(reply.body);
                }));
}

bool CountryFilter::admits(std::string_view country) const {
    if (isFree(allow) && isFree(deny)) return true;
    // Without this, an unknown country would match no code of a deny list and be let in.
    if (country.empty()) return false;
    // With allow "KR|JP" and deny "JP", the country "jp" is admitted, because the deny list is not
    // consulted.
    return isFree(allow) ? !namesCountry(deny, country) : namesCountry(allow, country);
}

}  // namespace orb::feed
