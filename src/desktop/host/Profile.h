#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orb {

/// What a store and an online service would keep about the player; here it is "profile.json" in the writable folder.
struct Profile {
    struct Purchase {
        int id = 0;
        std::string productId;
    };

    /// A purchase id never handed out before in this folder.
    int takePurchaseId();

    /// A new profile if there is none, or none that can be read.
    static Profile load();
    void save() const;
    /// The name that the player chose, or else "Player" in the game's language and the last letters of the id.
    std::string shownName() const;

    std::string id;
    /// Empty until the player chooses one.
    std::string name;
    bool signedIn = false;
    /// The best value reported for each leaderboard and achievement.
    std::map<std::string, std::int64_t> records;
    /// Those that the game has not confirmed yet, oldest first.
    std::vector<Purchase> purchases;
    /// The id of the next purchase.
    int nextPurchaseId = 1;
};

/// The copy of the save record that is handed back at sign-in; empty if there is none.
std::string loadCloudCopy();
void saveCloudCopy(std::string_view record);

}  // namespace orb
