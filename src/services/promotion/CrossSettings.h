#pragma once

#include "services/StoredValue.h"

namespace orb {

enum class Oriental_ { Row, Column };

/// What cross-promotion keeps in the preferences. Every setter writes through to disk.
class CrossSettings {
public:
    /// The list has entries still to show.
    bool getCrossOn() const { return preferences().getBool("CDN_CROSS_ON"); }
    void setCrossOn(bool on) { storeBool("CDN_CROSS_ON", on); }
    int getCrossCnt() const { return preferences().getInt("CDN_CROSS_CNT"); }
    void setCrossCnt(int count) { storeInt("CDN_CROSS_CNT", count); }
    /// Of the next entry to show.
    int getCrossIndex() const { return preferences().getInt("CDN_CROSS_IDX"); }
    void setCrossIndex(int index) { storeInt("CDN_CROSS_IDX", index); }
    /// An entry's image address and store id; "empty" where there is none.
    std::string getCrossUrl(int entry) const { return preferences().getString(urlKey(entry), "empty"); }
    void setCrossUrl(int entry, std::string_view url) { storeString(urlKey(entry), url); }
    std::string getCrossPackage(int entry) const { return preferences().getString(packageKey(entry), "empty"); }
    void setCrossPackage(int entry, std::string_view id) { storeString(packageKey(entry), id); }

    std::string getCountry() const { return preferences().getString("CDN_CROSS_COUNTRY"); }
    void setCountry(std::string_view country) { storeString("CDN_CROSS_COUNTRY", country); }
    std::string getLanguage() const { return preferences().getString("CDN_CROSS_LANG"); }
    void setLanguage(std::string_view language) { storeString("CDN_CROSS_LANG", language); }
    /// This app's own store id.
    std::string getAID() const { return preferences().getString("CDN_CROSS_APPID"); }
    void setAID(std::string_view id) { storeString("CDN_CROSS_APPID", id); }
    /// The names of the members of a feed's entry that hold its store id and its image.
    std::string getCrossOs() const { return preferences().getString("CDN_CROSS_OS"); }
    void setCrossOs(std::string_view member) { storeString("CDN_CROSS_OS", member); }
    std::string getCrossSize() const { return preferences().getString("CDN_CROSS_SIZE"); }
    void setCrossSize(std::string_view member) { storeString("CDN_CROSS_SIZE", member); }
    /// Without its dot.
    std::string getCrossImgExt() const { return preferences().getString("CDN_CROSS_IMGEXT"); }
    void setCrossImgExt(std::string_view extension) { storeString("CDN_CROSS_IMGEXT", extension); }
    /// "col" or "row".
    std::string getCrossCDNOrientation() const {
        return preferences().getInt("CDN_CROSS_SCREEN_ORIENTAL", 1) == 1 ? "col" : "row";
    }
    void setCrossCDNOrientation(Oriental_ value) { storeInt("CDN_CROSS_SCREEN_ORIENTAL", static_cast<int>(value)); }

    int getPlayCnt() const { return preferences().getInt("CDN_CROSS_PLCNT"); }
    void setPlayCnt(int count) { storeInt("CDN_CROSS_PLCNT", count); }
    /// The play count from which the list is refreshed, and whether it has ever been reached.
    int getCDNCrossStartPlayCnt() const { return preferences().getInt("CDN_CROSS_START_CNT"); }
    void setCDNCrossStartPlayCnt(int count) { storeInt("CDN_CROSS_START_CNT", count); }
    bool getCDNCrossStartOn() const { return preferences().getBool("CDN_CROSS_START_ON"); }
    void setCDNCrossStartOn(bool on) { storeBool("CDN_CROSS_START_ON", on); }
    /// The feeds that it takes from one refresh to the next, and those that have come since the last.
    int getCDNCrossDelayPlayCnt() const { return preferences().getInt("CDN_CROSS_DELAY_CNT"); }
    void setCDNCrossDelayPlayCnt(int count) { storeInt("CDN_CROSS_DELAY_CNT", count); }
    int getCDNCrossSkipPlayCnt() const { return preferences().getInt("CDN_CROSS_SKIP_CNT"); }
    void setCDNCrossSkipPlayCnt(int count) { storeInt("CDN_CROSS_SKIP_CNT", count); }

    /// The player takes push notices.
    bool getNotiOn() const { return preferences().getBool("CDN_CROSS_NOTION", true); }
    void setNotiOn(bool on) { storeBool("CDN_CROSS_NOTION", on); }
    /// The topic registered last.
    std::string getNotiOnLang() const { return preferences().getString("CDN_CROSS_NOTION_LANG"); }
    void setNotiOnLang(std::string_view topic) { storeString("CDN_CROSS_NOTION_LANG", topic); }
    bool getNotiRegEnd() const { return preferences().getBool("CDN_CROSS_NOTIREGEND"); }
    void setNotiRegEnd(bool done) { storeBool("CDN_CROSS_NOTIREGEND", done); }
    std::string getNotiOnKoreanAppname() const { return preferences().getString("CDN_CROSS_NOTION_KOAPPNAME"); }
    void setNotiOnKoreanAppname(std::string_view name) { storeString("CDN_CROSS_NOTION_KOAPPNAME", name); }

private:
    static std::string urlKey(int entry) { return "CDN_CROSS_URL" + std::to_string(entry); }
    static std::string packageKey(int entry) { return "CDN_CROSS_PACKAGE" + std::to_string(entry); }
};

}  // namespace orb
