/*
 * Carries out the online-play commands against the local profile. handle() picks the action by the
 * command's name, and the outcome leaves as a queued reply, a toast or a call on the match room.
 * The profile is shared with the host by reference, and changes to it are saved at once. Best
 * values lie in one map under keys such as "leaderboard_2" and "achievement_13", which also name
 * their texts once "host_" is put in front.
 */
#include "desktop/host/OnlineService.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "desktop/host/Replies.h"
#include "kit/util/Text.h"

namespace orb {
namespace {

constexpr std::string_view kLeaderboardCommand = "changeleaderboard_";
constexpr std::string_view kAchievementPrefix = "achievement_";
constexpr int kLeaderboardCount = 4;
/// The count that earns each achievement, from the first.
constexpr std::array<std::int64_t, 15> kAchievementGoals{1, 50, 1, 100, 1, 1, 1, 1, 1, 1, 1, 1, 300, 600, 1200};

std::string leaderboard(std::int64_t number) {
    return fmt::format("leaderboard_{}", number);
}

std::string achievement(std::int64_t number) {
    return fmt::format("{}{}", kAchievementPrefix, number);
}

/// 13 of "achievement_13_300starcollect_p".
std::int64_t numberAfter(std::string_view prefix, std::string_view name) {
    // A name without the prefix gives 0. "changeleaderboard_2" with its own prefix gives 2.
    return name.starts_with(prefix) ? vtutils::leadingInteger(name.substr(prefix.size())) : 0;
}

// Builds an object from product id to price. It travels as JSON text within the event's "value",
// not as a nested object, so the receiver has to parse it separately.
void replyWithPrices(JsonView products) {
    Json::Value prices;
    // A store gives its prices in the player's language; the test store's are all the same word.
    const std::string free = hostText("host_price_free");
    for (std::size_t i = 0; i < products.size(); ++i) prices[products[i]["pid"].asString()] = free;
    Json::Value event;
    event["value"] = toCompactJson(prices);
    replyRoomEvent("setitemprice", event);
}

}  // namespace

void OnlineService::start() {
    if (m_profile.signedIn) announceSignIn();
}

// True means that the command is known, not that it changed anything: "changejavadata" from a
// signed-out player stores nothing and still returns true.
bool OnlineService::handle(JsonView command) {
    const std::string name = command["cmd"].asString();
    if (name == "sndmsg" || name == "sndmsgun") {
        m_room.send(command["rmsg"].asString());
    } else if (name == "startmatch") {
        m_room.seek();
    } else if (name == "leavematch") {
        m_room.leave();
    } else if (name == "googleinvite" || name == "googleinviteview") {
        m_toasts.show(hostText("host_match_invite"), Toasts::kLong);
    } else if (name == "googlelogin" || name == "googlelogout") {
        setSignedIn(name == "googlelogin");
    } else if (name == "changejavadata") {
        if (m_profile.signedIn) saveCloudCopy(command["value"].asString());
    } else if (name == "reqitemprice") {
        replyWithPrices(command["pids"]);
    } else if (name == "unlockachivement") {
        const std::int64_t number = numberAfter(kAchievementPrefix, command["value"].asString());
        keepBest(achievement(number), command["subvalue"].asInt64());
    } else if (name.starts_with(kLeaderboardCommand)) {
        // This command carries its number in its own name and the score in "value", while an
        // achievement has its number in "value" and the count in "subvalue".
        keepBest(leaderboard(numberAfter(kLeaderboardCommand, name)), command["value"].asInt64());
    } else if (name == "googleachivement") {
        listAchievements();
    } else if (name == "googleleaderboard") {
        listLeaderboards();
    } else {
        // "gamestart" is accepted although there is nothing to do for it.
        return name == "gamestart";
    }
    return true;
}

// The new state is saved before the game hears of it. Signing out also leaves the match room,
// before the reply is queued.
void OnlineService::setSignedIn(bool signedIn) {
    m_profile.signedIn = signedIn;
    m_profile.save();
    m_toasts.show(hostText(signedIn ? "host_signed_in" : "host_signed_out"));
    if (signedIn) return announceSignIn();
    m_room.leave();
    reply("googlelogout");
}

// Serves both a fresh sign-in and the one repeated at start. Without a cloud copy, "value" is an
// empty string.
void OnlineService::announceSignIn() {
    // The record first, so that whatever the sign-in sets off already sees it.
    Json::Value event;
    event["loginname"] = m_profile.shownName();
    event["value"] = loadCloudCopy();
    replyRoomEvent("checksavedata", event);
    reply("googlelogin");
}

std::int64_t OnlineService::best(const std::string& record) const {
    const auto found = m_profile.records.find(record);
    return found == m_profile.records.end() ? 0 : found->second;
}

// Only a higher value is written. With 50 on record, 40 or another 50 leaves the file alone; since
// an absent record counts as 0, a first value of 0 creates no entry.
void OnlineService::keepBest(const std::string& record, std::int64_t value) {
    if (value <= best(record)) return;
    m_profile.records[record] = value;
    m_profile.save();
}

void OnlineService::listLeaderboards() {
    std::vector<std::string> lines;
    // Four lines are the most that a toast keeps in one column; a fifth leaderboard would split
    // the list in two.
    for (int number = 1; number <= kLeaderboardCount; ++number) {
        const std::string record = leaderboard(number);
        lines.push_back(fmt::format("{}: {}", hostText("host_" + record), vtutils::clarify_number(best(record))));
    }
    m_toasts.show(fmt::to_string(fmt::join(lines, "\n")), Toasts::kLong);
}

void OnlineService::listAchievements() {
    std::vector<std::string> lines;
    // The number moves on with the goal, so the array's order must match the achievements'
    // numbering. For the thirteenth, whose goal is 300, a count of 120 shows "120 / 300" and 300
    // shows the star.
    for (int number = 1; const std::int64_t goal : kAchievementGoals) {
        const std::string record = achievement(number++);
        const std::int64_t count = best(record);
        const std::string progress = count >= goal ? "★" : fmt::format("{} / {}", count, goal);
        lines.push_back(fmt::format("{}: {}", hostText("host_" + record), progress));
    }
    m_toasts.show(fmt::to_string(fmt::join(lines, "\n")), Toasts::kLong);
}

}  // namespace orb
