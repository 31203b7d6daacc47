#pragma once

#include <string>
#include <string_view>

#include "desktop/match/MatchRoom.h"
#include "engine/base/Json.h"

namespace orb {

/// Answers the game's online-play commands from the local profile.
class OnlineService {
public:
    OnlineService(Profile& profile, Toasts& toasts, std::string matchAddress)
        : m_profile(profile), m_toasts(toasts), m_room(profile, toasts, std::move(matchAddress)) {}

    /// Signs in again a player who was signed in last time.
    void start();
    /// False for a command it does not know.
    bool handle(JsonView command);

    MatchRoom& room() { return m_room; }

private:
    void setSignedIn(bool signedIn);
    void announceSignIn();
    void keepBest(const std::string& record, std::int64_t value);
    std::int64_t best(const std::string& record) const;
    void listLeaderboards();
    void listAchievements();

    Profile& m_profile;
    Toasts& m_toasts;
    MatchRoom m_room;
};

}  // namespace orb
