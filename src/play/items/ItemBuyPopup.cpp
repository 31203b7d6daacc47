/*
 * Shows one item's pack with its price and the player's gold. build creates the parts once, and
 * show refills them for whichever item is offered. The chosen item stays in the struct, where the
 * purchase handler picks it up.
 */
#include "play/items/ItemBuyPopup.h"

#include "app/AppManager.h"

namespace orb {

void ItemBuyPopup::build(VtLayer& screen, const ClickHandler& onBuy, const ClickHandler& onClose) {
    layer = addOverlay(screen);
    Sprite* panel = layer->add(makeSprite("common/popup_panel.webp"), kScreenCenter);
    panel->add(screen.makeButton("common/btn_close.webp", onClose), {638, 442});
    // The icon ends at 356 and the pack size starts at 434, so wide pictures or numbers grow away
    // from the cross between them. The sprite has no picture until show sets one.
    icon = panel->add(anchored(Sprite::create(), kAnchorRight), {356, 320});
    panel->add(makeSprite("common/text_x.webp"), {408, 320});
    packSize = panel->add(anchored(makeNumber(kPlainDigits, 0.594203f), kAnchorLeft), {434, 321});
    name = panel->add(makeText("item_name_hand", {}), {326, 388});
    description = panel->add(makeText("item_desc_hand", {530, 120}), {326, 210});
    GxTouchSprite* buy = panel->add(screen.makeButton("common/btn_itembuy.webp", onBuy), {326, 86});
    price = buy->add(makeNumber(kPlainDigits, 0.594203f), {146, 55});
    gold = addPurse(*panel);
}

void ItemBuyPopup::show(ItemBuyKind offered) {
    // Stored first, since the lookups below and the later purchase all use this field.
    item = offered;
    layer->setVisible(true);
    setNumber(gold, saveData().gold());
    setNumber(price, itemPackPrice(item));
    setNumber(packSize, itemPackSize(item));
    icon->setSpriteFrame(itemInfo(item).icon);
    name->setString(localText(itemInfo(item).nameKey));
    description->setString(localText(itemInfo(item).descriptionKey));
}

}  // namespace orb
