#pragma once

#include <array>
#include <string_view>

namespace orb {

/// A product of the store. The gold it holds is VarList::getShop_ItemCnt of its index.
struct GoldPack {
    std::string_view productId;
    int price;
};

inline constexpr std::array<GoldPack, 6> kGoldPacks{{
    {"orbisle_golds_2000", 2000},
    {"orbisle_golds_5000", 5000},
    {"orbisle_golds_10000", 10000},
    {"orbisle_golds_30000", 30000},
    {"orbisle_golds_50000", 50000},
    {"orbisle_golds_100000", 100000},
}};

}  // namespace orb
