#pragma once

#include <string>

namespace orb {

/// A player's identity on the online-play service, with their match counts.
struct PlayerDataInfo {
    std::string m_realName;
    std::string m_name;
    std::string m_id;
    /// The participant id within the current match.
    std::string m_parId;
    std::string m_country;
    int m_win = 0;
    int m_draw = 0;
    int m_lose = 0;

    void setUserInfo(const PlayerDataInfo& other) { *this = other; }
};

}  // namespace orb
