#pragma once

#include "play/items/Items.h"
#include "play/panels/Widgets.h"

namespace orb {

/// Offers a pack of an item that has run out.
struct ItemBuyPopup {
    void build(VtLayer& screen, const ClickHandler& onBuy, const ClickHandler& onClose);
    void show(ItemBuyKind offered);

    ItemBuyKind item = ItemBuyKind::Hand;
    Layer* layer = nullptr;
    Sprite* icon = nullptr;
    BitmapLabel* packSize = nullptr;
    Label* name = nullptr;
    Label* description = nullptr;
    BitmapLabel* price = nullptr;
    BitmapLabel* gold = nullptr;
};

}  // namespace orb
