/*
 * Handles the taps on items, auto play and purchases, passing between the solver, the save data
 * and the buttons. An item at hand is used, one that has run out leads to the buy popup, and both
 * purchases go through pay before they grant anything. Next-view and auto-play are spent at once,
 * whereas board items are only armed here.
 */
#include "app/AppManager.h"
#include "app/config/VarList.h"
#include "app/host/HostCalls.h"
#include "board/StageSolver.h"
#include "play/PlayScene.h"
#include "play/PlayScreen.h"

namespace orb {

bool PlayScene::canTakeItem() const {
    return isPlaying() && m_solver->canUserInput();
}

void PlayScene::OnClick_Item(ItemBuyKind item) {
    // While auto play runs, another tap would spend a second item for nothing.
    if (item == ItemBuyKind::AutoPlay && m_solver->isAutoMode()) return;
    if (itemCount(item) <= 0) return showItemBuyLayer(item);

    app().playSoundEffect("SND_GAME_ITEM_BTNCLICK");
    if (item == ItemBuyKind::NextShow) {
        m_solver->setNextShow(true);
    } else if (item == ItemBuyKind::AutoPlay) {
        setAiOn();
    } else {
        // The board spends these once they have found a target.
        return m_solver->setUseItemState(static_cast<ItemState>(item));
    }
    saveData().addAmount(itemInfo(item).wallet, -1);
    refresh_game_info(true, 0);
    app().saveSaveData();
}

void PlayScene::OnClick_Shuffle() {
    if (!canTakeItem()) return;
    app().playSoundEffect(kClickSound);
    m_solver->shuffle_map();
}

void PlayScene::showItemBar(ItemState item) {
    if (item == ItemState::None) {
        m_ui->itemBar.layer->setVisible(false);
    } else {
        m_ui->itemBar.show(static_cast<ItemBuyKind>(item));
    }
}

void PlayScene::showNextViewButton(bool visible) {
    m_ui->items.nextView->setVisible(visible);
}

void PlayScene::showAutoToggles(bool on) {
    m_ui->items.autoItem->setVisible(!on);
    m_ui->items.autoOn->setVisible(on);
    m_ui->items.autoOff->setVisible(on);
}

void PlayScene::setAiOn() {
    constexpr float kAutoPlayInterval = 0.02f;
    m_solver->setAutoMode(true);
    // The solver's mode is set before the steps begin, which then come up to 50 times a second.
    schedule(&PlayScene::aiGame, kAutoPlayInterval);
    m_ui->items.showAutoSwitch(true);
}

// Stops the steps and updates the switch, but leaves the solver's own auto mode as it is.
void PlayScene::setAiOff() {
    unschedule(&PlayScene::aiGame);
    m_ui->items.showAutoSwitch(false);
}

void PlayScene::OnClick_Ai() {
    if (!m_solver->isAutoMode()) return setAiOn();
    m_solver->setAutoMode(false);
    // The item is paid for until the play ends, so the switch stays in its place.
    showAutoToggles(true);
    m_ui->items.showAutoSwitch(false);
}

void PlayScene::aiGame() {
    m_solver->autoPlayStep();
}

void PlayScene::showItemBuyLayer(ItemBuyKind item) {
    // A match has no shop, so there a tap on an item that has run out does nothing.
    if (!isMatch()) m_ui->buyPopup.show(item);
}

void PlayScene::hideItemBuyLayer() {
    m_ui->buyPopup.layer->setVisible(false);
}

bool PlayScene::pay(int price) {
    // Gold equal to the price is enough: 500 pays for 500 and leaves 0. On a shortage nothing is
    // taken, and callers must stop when they get false.
    if (price > saveData().gold()) {
        noGoldEnd();
        return false;
    }
    saveData().addGold(-price);
    return true;
}

void PlayScene::OnClick_Item_Buy() {
    // The popup remembers which item it offered, as the buy button itself carries none.
    const ItemBuyKind item = m_ui->buyPopup.item;
    if (!pay(itemPackPrice(item))) return;
    hideItemBuyLayer();
    saveData().addAmount(itemInfo(item).wallet, itemPackSize(item));
    sendTrackerInfo(kPlayAnalyticsCategory, "ITEM", "BUY", itemInfo(item).analyticsName, itemPackSize(item));
    refresh_game_info(false, 0);
    app().saveAndSync();
}

void PlayScene::OnClick_gameendnomove_continue() {
    // This is a reference, so the increment below reaches the notes. It comes after the payment:
    // the first continue is priced with 0, the second with 1.
    int& continues = m_solver->notes().continues;
    if (!pay(continuePrice(continues))) return;
    ++continues;
    sendTrackerInfo(kPlayAnalyticsCategory, "GOLD", "USE", "CONTINUE");
    m_solver->continueAndAddMoveCnt(vars().getBuy_ContinueAddMoveCount(0));
    refresh_game_info(false, 0);
    app().saveSaveData();
}

}  // namespace orb
