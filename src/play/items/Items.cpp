/*
 * Links each item to its save slots, texts and pictures through one constant table. Counts and
 * locks are read from the save data, while prices, pack sizes and opening stages come from the
 * server variables under the same index.
 */
#include "play/items/Items.h"

#include <algorithm>

#include "app/AppManager.h"
#include "app/config/VarList.h"

namespace orb {
namespace {

// The rows must keep the order of ItemBuyKind, because itemInfo uses the value as an index without
// checking it.
constexpr std::array<ItemInfo, kItemKindCount> kItems{{
    {WalletSlot::Hand, UnlockSlot::Hand, "common/item_switch.webp", "item_name_hand", "item_desc_hand", "item_hand"},
    {WalletSlot::Touch, UnlockSlot::Touch, "common/item_hammer.webp", "item_name_touch", "item_desc_touch",
     "item_touch"},
    {WalletSlot::Rainbow, UnlockSlot::Rainbow, "common/item_cross.webp", "item_name_rainbow", "item_desc_rainbow",
     "item_rainbow"},
    {WalletSlot::Color, UnlockSlot::Color, "common/item_eraser.webp", "item_name_color", "item_desc_color",
     "item_color"},
    {WalletSlot::NextShow, {}, "common/item_view.webp", "item_name_show", "item_desc_nextshow", "item_nextshow"},
    {WalletSlot::AutoPlay, {}, "common/btn_auto0.webp", "item_name_auto", "item_desc_auto", "item_automode"},
}};

}  // namespace

const ItemInfo& itemInfo(ItemBuyKind item) {
    return kItems[static_cast<std::size_t>(item)];
}

int itemCount(ItemBuyKind item) {
    return saveData().amount(itemInfo(item).wallet);
}

bool isItemUnlocked(ItemBuyKind item) {
    const std::optional<UnlockSlot> unlock = itemInfo(item).unlock;
    // An item with no unlock slot counts as unlocked without asking the save.
    return !unlock || saveData().isUnlocked(*unlock);
}

int itemPackPrice(ItemBuyKind item) {
    return vars().getBuy_ItemPrice(static_cast<int>(item));
}

int itemPackSize(ItemBuyKind item) {
    return vars().getBuy_ItemCount(static_cast<int>(item));
}

void unlockItemsForStage(int stageIndex) {
    for (const ItemBuyKind item : kBoardItems) {
        // With an opening stage of 10, index 9 unlocks nothing and 10 or 12 does. Nothing is
        // locked again at a lower stage.
        if (vars().get_ItemOpenStage(static_cast<int>(item)) <= stageIndex) {
            // Reading the slot directly relies on every board item having one in the table.
            saveData().setUnlocked(*itemInfo(item).unlock);
        }
    }
}

int continuePrice(int continuesBought) {
    constexpr int kLastPrice = 9;
    // Prices go by index 0 to 9; from the tenth continue on the price stays at the last, so 12 is
    // looked up as 9.
    return vars().getBuy_ContinuePrice(std::min(continuesBought, kLastPrice));
}

}  // namespace orb
