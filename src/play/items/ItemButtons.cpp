/*
 * Lays out the item buttons with their count badges and keeps them in step with the save data. The
 * next-view and auto-play items lie over what they reveal, so using one amounts to hiding its
 * button. refreshLocks and refreshCounts read the save anew and can run whenever it changes, but
 * only after build has filled the pointers.
 */
#include "play/items/ItemButtons.h"

#include "play/hud/Missions.h"

namespace orb {
namespace {

constexpr Vec2 kNextViewPosition{134, 906};
constexpr Vec2 kAutoPosition{625, 907};

constexpr std::size_t indexOf(ItemBuyKind item) {
    return static_cast<std::size_t>(item);
}

RefPtr<GxTouchSprite> withGoldenPress(RefPtr<GxTouchSprite> button) {
    button->setSelectedImageTinted({207, 202, 95}, 1.02f);
    return button;
}

}  // namespace

Vec2 itemButtonPosition(ItemBuyKind item) {
    // Indexed by ItemBuyKind, so Touch stands at 240, left of Hand at 376. There are columns for
    // the four board items only; NextShow or AutoPlay would read past the end.
    constexpr std::array kColumns{376, 240, 512, 652};
    return {kColumns[indexOf(item)], 70};
}

void ItemButtons::build(VtLayer& screen, Node& parent, const std::function<ClickHandler(ItemBuyKind)>& onItem,
                        const ClickHandler& onAutoSwitch) {
    // Each button gets its own handler, made by calling onItem with its item.
    const auto itemButton = [&](std::string_view frame, ItemBuyKind item) {
        return screen.makeButton(frame, onItem(item));
    };

    Sprite* preview = parent.add(makeSprite("gameui/btn_nextview1.webp"), kNextViewPosition);
    for (std::size_t i = 0; i < nextColors.size(); ++i) {
        // The colours run from right to left, at 157, 101 and 45. The index is unsigned, so a
        // fourth one would wrap around instead of going below zero.
        nextColors[i] = preview->add(scaled(makeJewelIcon(kBoardPictures), 0.66f), {157 - 56 * i, 39});
    }
    // Added after the preview at the same position, so it covers the colours until it is hidden.
    nextView =
        parent.add(withGoldenPress(itemButton("gameui/btn_nextview0.webp", ItemBuyKind::NextShow)), kNextViewPosition);
    addBadge(ItemBuyKind::NextShow, *nextView, {195, 63});

    for (const ItemBuyKind item : kBoardItems) {
        auto& [button, icon, lock] = boardItems[indexOf(item)];
        button = parent.add(itemButton("gameui/item_btn.webp", item), itemButtonPosition(item));
        icon = button->add(makeSprite(itemInfo(item).icon), kItemIconPosition);
        addBadge(item, *button, {5, 20});
        lock = button->add(makeSprite("gameui/item_lock.webp"), kItemIconPosition);
    }
    // This needs the icons, locks and badges of the loop above, so it can't run earlier.
    refreshLocks();

    autoOff = parent.add(screen.makeButton("gameui/btn_auto2.webp", onAutoSwitch), kAutoPosition);
    autoOn = parent.add(screen.makeButton("gameui/btn_auto1.webp", onAutoSwitch), kAutoPosition);
    // Comes last of the three at this position, so the item covers both pictures of the switch
    // until it is used.
    autoItem = parent.add(withGoldenPress(itemButton("gameui/btn_auto0.webp", ItemBuyKind::AutoPlay)), kAutoPosition);
    addBadge(ItemBuyKind::AutoPlay, *autoItem, {144, 63});
}

void ItemButtons::addBadge(ItemBuyKind item, Node& button, Vec2 position) {
    Sprite* badge = button.add(makeSprite("gameui/item_btn_countbg.webp"), position);
    counts[indexOf(item)] = badge->add(makeNumber(kBadgeDigits, 1), {21, 21});
}

void ItemButtons::refreshLocks() {
    for (const ItemBuyKind item : kBoardItems) {
        const auto& [button, icon, lock] = boardItems[indexOf(item)];
        const bool unlocked = isItemUnlocked(item);
        button->setEnabled(unlocked);
        icon->setVisible(unlocked);
        // The parent is the badge, so its background goes together with the number.
        counts[indexOf(item)]->getParent()->setVisible(unlocked);
        lock->setVisible(!unlocked);
    }
}

void ItemButtons::refreshCounts() {
    for (std::size_t i = 0; i < counts.size(); ++i) {
        setNumber(counts[i], itemCount(static_cast<ItemBuyKind>(i)));
        // The fitting scale depends on the text, so it is worked out after the number has been
        // set.
        counts[i]->setScale(scaleToFit(*counts[i], 0.848485f, 31));
    }
}

void ItemButtons::showAutoSwitch(bool running) {
    autoOn->setVisible(running);
    autoOff->setVisible(!running);
}

}  // namespace orb
