#pragma once

#include <string>
#include <string_view>

#include "kit/codec/UVarEncrypt.h"

namespace orb {

/// The balance numbers and the device's facts. Every launch starts from the built-in values; an index outside a table
/// reads as 0 or an empty text.
class VarList : public UVarEncrypt {
public:
    static VarList* getInstance();
    static void purgeSharedVarLIst();

    /// Asks the host for the device's id, country and language.
    void setInitVar();

    std::string getSVR_VAR_DeviceId() const { return GetVarString("SVR_DEVIDEID"); }
    void setSVR_VAR_DeviceId(std::string_view id) { SetVarString("SVR_DEVIDEID", id); }
    std::string getSVR_VAR_Country() const { return GetVarString("SVR_COUNTRY", "none"); }
    void setSVR_VAR_Country(std::string_view country) { SetVarString("SVR_COUNTRY", country); }
    std::string getSVR_VAR_Language() const { return GetVarString("SVR_LANGUAGE", "en"); }
    void setSVR_VAR_Language(std::string_view language) { SetVarString("SVR_LANGUAGE", language); }
    int getSVR_VAR_Version() const { return GetVarInt32("SVR_VERSION"); }
    void setSVR_VAR_Version(int version) { SetVarInt32("SVR_VERSION", version); }
    std::string getSVR_VAR_AID() const { return GetVarString("SVR_AID"); }
    void setSVR_VAR_AID(std::string_view id) { SetVarString("SVR_AID", withZeros(id)); }

    bool getCrossOn() const { return GetVarInt32("SVR_CRSS_LINK_ON") == 1; }
    void setCrossOn(bool on) { SetVarInt32("SVR_CRSS_LINK_ON", on); }
    bool getCross_Svr_OK() const { return GetVarInt32("SVR_CRSS_SVR_OK") == 1; }
    void setCross_Svr_OK(bool answered) { SetVarInt32("SVR_CRSS_SVR_OK", answered); }
    std::string getCross_ImgUrl(int index) const { return GetVarString(key("SVR_CRSS_IMG_URL", index)); }
    void setCross_ImgUrl(std::string_view url, int index) { SetVarString(key("SVR_CRSS_IMG_URL", index), url); }
    std::string getCross_Link(int index) const { return GetVarString(key("SVR_CRSS_LNK", index)); }
    void setCross_Link(std::string_view link, int index) { SetVarString(key("SVR_CRSS_LNK", index), withZeros(link)); }

    /// "BUY" until the store has told its prices.
    std::string getShop_ItemPriceString(int pack) const { return GetVarString(key("SVR_SHPITMPRCESTR", pack)); }
    void setShop_ItemPriceString(int pack, std::string_view text) {
        SetVarString(key("SVR_SHPITMPRCESTR", pack), text);
    }

    /// The gold in each of kGoldPacks.
    int getShop_ItemCnt(int pack) const { return GetVarInt32(key("SVR_SHPITMCNT", pack)); }
    void setShop_ItemCnt(int pack, int value) { SetVarInt32(key("SVR_SHPITMCNT", pack), value); }
    int getShop_ItemPrice(int pack) const { return GetVarInt32(key("SVR_SHPITMPRCE", pack)); }
    void setShop_ItemPrice(int pack, int value) { SetVarInt32(key("SVR_SHPITMPRCE", pack), value); }

    /// The item packs that gold buys: hand, touch, rainbow, color, next-show, auto play.
    int getBuy_ItemCount(int pack) const { return GetVarInt32(key("SVR_BYITMCNT", pack)); }
    void setBuy_ItemCount(int pack, int value) { SetVarInt32(key("SVR_BYITMCNT", pack), value); }
    int getBuy_ItemPrice(int pack) const { return GetVarInt32(key("SVR_BYITMPRCE", pack)); }
    void setBuy_ItemPrice(int pack, int value) { SetVarInt32(key("SVR_BYITMPRCE", pack), value); }

    /// The prizes of the wheel: hand, color, touch, gold, rainbow, gold.
    int getDayGift_ItemCount(int sector) const { return GetVarInt32(key("SVR_DAYGFTITMCNT", sector)); }
    void setDayGift_ItemCount(int sector, int value) { SetVarInt32(key("SVR_DAYGFTITMCNT", sector), value); }

    /// The stage index from which hand, touch, rainbow and color are unlocked.
    int get_ItemOpenStage(int item) const { return GetVarInt32(key("SVR_OPENITMSTAGE", item)); }
    void set_ItemOpenStage(int item, int value) { SetVarInt32(key("SVR_OPENITMSTAGE", item), value); }

    /// By the number of continues so far, 0 to 9.
    int getBuy_ContinuePrice(int continues) const { return GetVarInt32(key("SVR_ITMCNTNUPRC", continues)); }
    void setBuy_ContinuePrice(int continues, int value) { SetVarInt32(key("SVR_ITMCNTNUPRC", continues), value); }
    int getBuy_ContinueAddMoveCount(int index) const { return GetVarInt32(key("SVR_ITMCNTNADDMVCNT", index)); }
    void setBuy_ContinueAddMoveCount(int index, int value) { SetVarInt32(key("SVR_ITMCNTNADDMVCNT", index), value); }

    /// The gold, hand items and touch items in each treasure chest.
    int getTreasure_Gift_RubyCnt(int chest) const { return GetVarInt32(key("SVR_TRSRCNCNT", chest)); }
    void setTreasure_Gift_RubyCnt(int chest, int value) { SetVarInt32(key("SVR_TRSRCNCNT", chest), value); }
    int getTreasure_Gift_HandCnt(int chest) const { return GetVarInt32(key("SVR_TRSRHANDCNT", chest)); }
    void setTreasure_Gift_HandCnt(int chest, int value) { SetVarInt32(key("SVR_TRSRHANDCNT", chest), value); }
    int getTreasure_Gift_HammerCnt(int chest) const { return GetVarInt32(key("SVR_TRSRHAMMERCNT", chest)); }
    void setTreasure_Gift_HammerCnt(int chest, int value) { SetVarInt32(key("SVR_TRSRHAMMERCNT", chest), value); }

private:
    void init();
    static std::string key(std::string_view family, int index);
    /// Every "OA" replaced by "00".
    static std::string withZeros(std::string_view text);
};

inline VarList& vars() {
    return *VarList::getInstance();
}

}  // namespace orb
