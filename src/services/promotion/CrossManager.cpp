/*
 * Turns a promotion feed or a notice list into the numbered entries that CrossSettings keeps in
 * the preferences, and starts downloading the pictures not yet cached. Both readers parse first
 * and end in replaceList, so text that does not parse leaves the previous list in place. The
 * play-count gate and the filters by country and app apply to the promotion feed alone.
 */
#include "services/promotion/CrossManager.h"

#include <limits>

#include "kit/util/Text.h"
#include "services/promotion/Feed.h"
#include "services/promotion/ImageCache.h"

namespace orb {
namespace {

std::unique_ptr<CrossManager> g_instance;

}  // namespace

CrossManager* CrossManager::getInstance() {
    if (!g_instance) g_instance = std::make_unique<CrossManager>();
    return g_instance.get();
}

void CrossManager::purgeCrossManager() {
    g_instance.reset();
}

void CrossManager::setCrossCDNEnable(bool enable) {
    m_crossCDNEnable = enable;
    if (enable) return;
    // Needed because replaceList only ever switches CrossOn on. The empty list then sets the count
    // and the index to 0.
    setCrossOn(false);
    replaceList({});
}

void CrossManager::setCrossJson(std::string_view text) {
    const std::optional<Json::Value> json = parseJson(text);
    if (!json || feed::deniesApp(*json, getAID())) return;
    if (!m_crossImageSized && !passPlayCountGate(*json)) return;
    replaceList(suitableEntries(JsonView(*json)["PACKAGE"]));
    // The count starts over only while CrossOn is set. Otherwise it stays at the delay or above,
    // and the next feed with the same delay passes as well.
    if (getCrossOn() && !m_crossImageSized) setCDNCrossSkipPlayCnt(0);
}

void CrossManager::setCrossCDNJson(std::string_view text) {
    const std::optional<Json::Value> json = parseJson(text);
    if (!json) return;
    const JsonView notices = JsonView(*json)["notilist"];
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < notices.size(); ++i) {
        entries.push_back({feed::text(notices[i], "url"), feed::text(notices[i], "id")});
    }
    replaceList(entries);
}

bool CrossManager::passPlayCountGate(JsonView root) {
    const int start = root["START_PLAY_COUNT"].asInt();
    const int delay = root["EXEC_PLAY_COUNT"].asInt();
    setCDNCrossStartPlayCnt(start);
    setCDNCrossDelayPlayCnt(delay);
    if (start > getPlayCnt()) return false;

    // The first feed after the start count is reached passes at once, as the count begins at the
    // full delay. With a delay of 2 it goes to 3 and passes; after the reset to 0 the next feed
    // makes it 1 and is held back, and the one after makes it 2 and passes.
    int skipped = getCDNCrossStartOn() ? getCDNCrossSkipPlayCnt() : delay;
    if (skipped < std::numeric_limits<int>::max()) ++skipped;
    setCDNCrossStartOn(true);
    setCDNCrossSkipPlayCnt(skipped);
    return skipped >= delay;
}

std::vector<CrossManager::Entry> CrossManager::suitableEntries(JsonView packages) const {
    // A stored "null" counts as no country, which admits only entries without restrictions.
    const std::string country = vtutils::iequals(getCountry(), "null") ? "" : getCountry();
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < packages.size(); ++i) {
        const JsonView item = packages[i];
        const feed::CountryFilter filter{feed::text(item, "ALLOW_CONTRY_CODE"), feed::text(item, "DENY_CONTRY_CODE")};
        Entry entry{feed::text(item, getCrossSize()), feed::text(item, getCrossOs())};
        if (filter.admits(country) && !vtutils::iequals(entry.package, getAID())) entries.push_back(std::move(entry));
    }
    return entries;
}

void CrossManager::replaceList(const std::vector<Entry>& entries) {
    int count = 0;
    for (const Entry& entry : entries) {
        // Skipped entries do not advance the count, so the stored numbers have no gaps: if the
        // second of three is blank, the third is stored as number 1.
        if (!m_crossCDNEnable || feed::isBlank(entry.imageUrl) || feed::isBlank(entry.package)) continue;
        const std::string url = entry.imageUrl + '.' + getCrossImgExt();
        setCrossOn(true);
        setCrossUrl(count, url);
        setCrossPackage(count, entry.package);
        if (!isImageCached(url)) fetchImage(url, m_lifetime);
        ++count;
    }
    setCrossCnt(count);
    setCrossIndex(0);
}

}  // namespace orb
