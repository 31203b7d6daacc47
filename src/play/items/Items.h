#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "app/save/AppData.h"

namespace orb {

/// The index of an item's pack among the server variables. The four that act on the board come first, and have the
/// same value as their ItemState.
enum class ItemBuyKind { Hand, Touch, Rainbow, Color, NextShow, AutoPlay };

inline constexpr std::size_t kItemKindCount = 6;
inline constexpr std::array kBoardItems{ItemBuyKind::Hand, ItemBuyKind::Touch, ItemBuyKind::Rainbow,
                                        ItemBuyKind::Color};

struct ItemInfo {
    WalletSlot wallet;
    /// Nothing for an item that is never locked.
    std::optional<UnlockSlot> unlock;
    std::string_view icon;
    std::string_view nameKey;
    std::string_view descriptionKey;
    std::string_view analyticsName;
};

const ItemInfo& itemInfo(ItemBuyKind item);
int itemCount(ItemBuyKind item);
bool isItemUnlocked(ItemBuyKind item);
int itemPackPrice(ItemBuyKind item);
int itemPackSize(ItemBuyKind item);

/// Unlocks, for good, the items that open at this stage or before.
void unlockItemsForStage(int stageIndex);
/// The gold that the next continue of a play costs.
int continuePrice(int continuesBought);

}  // namespace orb
