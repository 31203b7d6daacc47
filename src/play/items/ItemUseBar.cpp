/*
 * Shows the description of the board item in use, with a button to cancel it. build makes one
 * cancel button for each board item, and show reveals the one that matches.
 */
#include "play/items/ItemUseBar.h"

#include "app/AppManager.h"
#include "play/items/ItemButtons.h"

namespace orb {

void ItemUseBar::build(VtLayer& screen, const ClickHandler& onCancel) {
    layer = addOverlay(screen);
    Sprite* panel = layer->add(makeSprite("gameui/popup_iteminfo.webp"), {360, 1000});
    description = panel->add(makeText("item_desc_hand", {370, 180}), {388, 120});
    icon = panel->add(Sprite::create(), {105, 125});
    for (std::size_t i = 0; i < kBoardItems.size(); ++i) {
        const ItemBuyKind item = kBoardItems[i];
        // It shares its position with the item's own button, so a second tap on the same spot
        // cancels.
        cancelButtons[i] = layer->add(screen.makeButton("gameui/item_btn.webp", onCancel), itemButtonPosition(item));
        cancelButtons[i]->add(makeSprite(itemInfo(item).icon), kItemIconPosition);
        cancelButtons[i]->add(scaled(makeSprite("common/btn_close.webp"), 0.4f), {85, 85});
    }
}

void ItemUseBar::show(ItemBuyKind item) {
    layer->setVisible(true);
    description->setString(localText(itemInfo(item).descriptionKey));
    icon->setSpriteFrame(itemInfo(item).icon);
    // An item that isn't a board item would match none and leave no way to cancel.
    for (std::size_t i = 0; i < kBoardItems.size(); ++i) cancelButtons[i]->setVisible(kBoardItems[i] == item);
}

}  // namespace orb
