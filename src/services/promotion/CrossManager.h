#pragma once

#include <vector>

#include "engine/base/Lifetime.h"
#include "services/promotion/CrossSettings.h"

namespace orb {

class JsonView;

/// The list of promoted apps that the menu shows one by one, and the topics of push notices. An entry's picture is at
/// cachedImagePath() of its address.
class CrossManager : public CrossSettings {
public:
    static CrossManager* getInstance();
    static void purgeCrossManager();

    /// Feeds add entries only while this is on. Turning it off also empties the list.
    bool getCrossCDNEnable() const { return m_crossCDNEnable; }
    void setCrossCDNEnable(bool enable);

    /// Replaces the list by the feed's entries for this app and country, when the play counts say so.
    void setCrossJson(std::string_view text);
    /// Replaces the list by a notice list, unfiltered.
    void setCrossCDNJson(std::string_view text);

    /// Registers the language's topic, the first time and whenever the language has changed.
    void checkPushTopic();
    /// The player's switch for push notices.
    void setPushTopic(bool on);

    /// The list came with a push notice: no play count holds it back, and its pictures keep their own size.
    bool m_crossImageSized = false;

private:
    struct Entry {
        /// Without its extension.
        std::string imageUrl;
        std::string package;
    };

    bool passPlayCountGate(JsonView root);
    std::vector<Entry> suitableEntries(JsonView packages) const;
    void replaceList(const std::vector<Entry>& entries);

    bool m_crossCDNEnable = false;
    Lifetime m_lifetime;
};

}  // namespace orb
