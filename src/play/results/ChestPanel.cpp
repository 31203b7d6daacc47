/*
 * Shows a treasure chest in two states on one panel. Closed, the chest wobbles above an open
 * button; opened, it glows, a burst plays, the gifts fly up and the get button takes the open
 * button's place. build creates the nodes and has to run first; showClosed then puts the panel
 * back to its closed state, and open moves it on. The amounts are only displayed here, while
 * PlayScene::get_treasure adds them to the save data.
 */
#include "play/results/ChestPanel.h"

#include "app/config/VarList.h"
#include "engine/actions/Actions.h"
#include "play/results/ResultFrame.h"

namespace orb {
namespace {

constexpr Vec2 kChestPosition{326, 272};
constexpr Vec2 kGiftStart{326, 310};
constexpr Vec2 kButtonPosition{326, 90};

}  // namespace

// Reads the amounts afresh at each call. The scene calls it once to show the gifts and again to
// pay them, so both calls need the same level.
ChestGifts ChestGifts::ofLevel(int level) {
    return {vars().getTreasure_Gift_RubyCnt(level), vars().getTreasure_Gift_HandCnt(level),
            vars().getTreasure_Gift_HammerCnt(level)};
}

void ChestPanel::Gift::build(Node& panel, std::string_view frame) {
    icon = panel.add(makeSprite(frame));
    icon->add(makeSprite("common/text_x.webp"), {20, -25});
    count = icon->add(anchored(makeNumber(kPlainDigits, 0.565217f), kAnchorLeft), {50, -25});
}

void ChestPanel::Gift::flyOut(int amount, float toX) {
    constexpr float kFlight = 1.1f;
    setNumber(count, amount);
    // A gift of 0 still runs its flight but stays hidden, so the other two keep their places.
    icon->setVisible(amount > 0);
    icon->setPosition(kGiftStart);
    icon->setOpacity(0);
    icon->runAction(act::together(act::fadeIn(kFlight), act::moveTo(kFlight, {toX, 495})));
}

void ChestPanel::build(VtLayer& screen, Node& parent, const ClickHandler& onOpen, const ClickHandler& onGet) {
    layer = parent.add(Layer::create());
    Sprite* panel = layer->add(makeSprite("common/treasurebox_panel.webp"), kScreenCenter);
    title = panel->add(makeText("treasurefind_get", {500, 100}), {326, 475});
    closedChest = panel->add(makeSprite("menu/box0.webp"), kChestPosition);
    openChest = panel->add(makeSprite("menu/box1.webp"), kChestPosition);
    Sprite* glow = openChest->add(anchored(makeSprite("menu/box2.webp"), kAnchorBottom), {162, -6});
    glow->runAction(act::forever(act::sequence(act::fadeIn(0.3f), act::fadeTo(0.4f, 160))));
    gold.build(*panel, "common/coin.webp");
    hands.build(*panel, "common/item_switch.webp");
    hammers.build(*panel, "common/item_hammer.webp");
    openButton = panel->add(screen.makeButton("menu/btn_open.webp", onOpen), kButtonPosition);
    getButton = panel->add(screen.makeButton("menu/btn_get.webp", onGet), kButtonPosition);
    getButton->setDisabledImageAutoCreate();
}

void ChestPanel::setOpened(bool opened) {
    title->setVisible(!opened);
    openButton->setVisible(!opened);
    closedChest->setVisible(!opened);
    // showClosed starts a wobble that repeats forever. Without this stop, showing the panel again
    // would run a second wobble beside the first.
    closedChest->stopAllActions();
    openChest->setVisible(opened);
    getButton->setVisible(opened);
    getButton->setEnabled(opened);
}

void ChestPanel::showClosed() {
    constexpr Vec2 kWobble{2, 0};
    layer->setVisible(true);
    setOpened(false);
    // The list holds copies of the gifts, but a copy points to the same icon, so the real sprites
    // are hidden.
    for (const Gift& gift : {gold, hands, hammers}) gift.icon->setVisible(false);
    closedChest->runAction(act::forever(
        act::sequence(act::moveTo(0.1f, kChestPosition - kWobble), act::moveTo(0.1f, kChestPosition + kWobble))));
}

void ChestPanel::open(const ChestGifts& contents) {
    setOpened(true);
    openChest->add(makeCelebration(0.1f), {184, 141});
    gold.flyOut(contents.gold, 152);
    hands.flyOut(contents.hands, 326);
    hammers.flyOut(contents.hammers, 496);
}

}  // namespace orb
