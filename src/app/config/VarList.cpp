/*
 * Holds the game's balance tables as single values, each stored under a family name followed by
 * its index. The sole instance is made and filled on first use, and after a purge the next call
 * builds a new one from the built-in numbers. Pointers from before a purge are therefore dead.
 */
#include "app/config/VarList.h"

#include <initializer_list>
#include <memory>

#include "app/config/GoldPacks.h"
#include "app/host/HostCalls.h"
#include "kit/util/Text.h"

namespace orb {
namespace {

std::unique_ptr<VarList> s_instance;

}  // namespace

VarList* VarList::getInstance() {
    if (!s_instance) {
        s_instance = std::make_unique<VarList>();
        s_instance->init();
    }
    return s_instance.get();
}

void VarList::purgeSharedVarLIst() {
    s_instance.reset();
}

void VarList::init() {
    // The position in the list becomes the index: the first list stores 200 under "SVR_SHPITMCNT0"
    // and 500 under "SVR_SHPITMCNT1".
    const auto fill = [this](void (VarList::*set)(int, int), std::initializer_list<int> values) {
        for (int index = 0; const int value : values) (this->*set)(index++, value);
    };
    // Same order as kGoldPacks, so the pack priced 2000 holds 200 gold.
    fill(&VarList::setShop_ItemCnt, {200, 500, 1100, 3600, 6500, 15000});
    fill(&VarList::setBuy_ItemCount, {3, 3, 3, 3, 10, 10});
    fill(&VarList::setBuy_ItemPrice, {600, 200, 800, 800, 100, 100});
    fill(&VarList::setDayGift_ItemCount, {1, 1, 1, 5, 1, 2});
    fill(&VarList::set_ItemOpenStage, {7, 6, 8, 9});
    fill(&VarList::setBuy_ContinuePrice, {100, 200, 300, 400, 500, 500, 500, 500, 500, 500});
    fill(&VarList::setBuy_ContinueAddMoveCount, {5});
    fill(&VarList::setTreasure_Gift_RubyCnt, {5, 10, 15});
    fill(&VarList::setTreasure_Gift_HandCnt, {0, 0, 1});
    fill(&VarList::setTreasure_Gift_HammerCnt, {1, 2, 1});

    for (int index = 0; const GoldPack& pack : kGoldPacks) {
        setShop_ItemPrice(index, pack.price);
        // The index advances here, after both setters have used it for the same pack.
        setShop_ItemPriceString(index++, "BUY");
    }
}

void VarList::setInitVar() {
    setSVR_VAR_DeviceId(getDeviceUuid());
    setSVR_VAR_Country(getDeviceCountry());
    setSVR_VAR_Language(getDeviceLanguage());
}

std::string VarList::key(std::string_view family, int index) {
    return std::string(family) + std::to_string(index);
}

std::string VarList::withZeros(std::string_view text) {
    std::string result(text);
    vtutils::ReplaceString(result, "OA", "00");
    return result;
}

}  // namespace orb
