/*
 * Decides what a click or the back key may do in the menu and carries it out. Guards built from
 * the state of panels and popups are handed to the buttons, while onKeyReleased() closes whatever
 * is open. showPop() and hidePop() drive the popups that share m_popupLayer, and startPlay()
 * passes the chosen mode and stage to the board before loading the play scene.
 */
#include <fmt/format.h>

#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "app/resources/LoadingLayer.h"
#include "board/BoardHost.h"
#include "engine/scene/Director.h"
#include "kit/layers/NodeTree.h"
#include "menu/MenuScene.h"
#include "menu/panels/OptionPanel.h"
#include "menu/panels/SidePanel.h"
#include "menu/popups/StartPopup.h"
#include "menu/popups/TreasurePopup.h"
#include "menu/wheel/DayGiftPopup.h"
#include "services/promotion/MoreManager.h"
#include "services/promotion/MoreScene.h"

namespace orb {
namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kGiftLingerTime = 0.5f;

std::string_view analyticsName(GameMode mode) {
    switch (mode) {
        case GAMEMODE_MULTI: return "multi_stage";
        case GAMEMODE_ARCADE: return "arcade_stage";
        default: return "stage";
    }
}

}  // namespace

// The loosest of three nested tests. The side panel may be open as long as it is at rest, but the
// option panel has to be closed. isMainScreenFree() adds a closed side panel, and isMapFree() adds
// that no popup or modal layer is up.
bool MenuScene::isSharedButtonFree() const {
    return !m_popupOpen && !m_sidePanel->isMoving() && m_optionPanel->isClosed();
}

bool MenuScene::isMainScreenFree() const {
    return isSharedButtonFree() && m_sidePanel->isClosed();
}

bool MenuScene::isMapFree() const {
    return isMainScreenFree() && !isUpLayerExistAndModal() && !m_popupLayer->isVisible() && !m_startPopup->isVisible();
}

ClickOptions MenuScene::mainButton(std::string_view sound) const {
    // The test sits in a lambda so that it reads the state when the guard is called, not when the
    // button is built.
    return {.guard = [this] { return isMainScreenFree(); }, .sound = sound};
}

ClickOptions MenuScene::sharedButton(std::string_view sound) const {
    return {.guard = [this] { return isSharedButtonFree(); }, .sound = sound};
}

void MenuScene::onKeyReleased(KeyCode key) {
    // While a panel is moving the key does nothing, so a slide is not reversed halfway.
    if (!isBackKey(key) || m_sidePanel->isMoving() || m_optionPanel->isMoving() || passBackKeyToShop()) return;

    // One press closes one thing, and the order of the branches sets which goes first. Only with
    // nothing open does the key act like the exit button.
    if (m_sidePanel->isOpen()) {
        m_sidePanel->hide();
    } else if (m_optionPanel->isOpen()) {
        m_optionPanel->hide();
    } else if (getIsParentVisible(m_dayGiftLayer)) {
        // Between Stop and Get the popup cannot close, and the press is then used up without
        // effect.
        if (m_dayGiftLayer->canClose()) hidePop();
    } else if (m_popupLayer->isVisible()) {
        onClick_PopClose();
    } else if (m_startPopup->isVisible()) {
        hideStartPop();
    } else {
        onClick_Back();
        hideAd();
    }
}

void MenuScene::showStartPop(int stage) {
    m_startPopup->show(stage);
}

void MenuScene::OnClick_stageCursor() {
    showStartPop(saveData().getQuestIndex(0, 0));
}

void MenuScene::hideStartPop() {
    m_startPopup->setVisible(false);
}

void MenuScene::startPlay(GameMode mode, int stage) {
    // Set before loadScene(), so the board's static fields already hold the choice when loading
    // begins.
    BoardHost::m_gamemode = mode;
    BoardHost::m_levelIdx = 0;
    BoardHost::m_stageIdx = stage;
    loadScene(this, LoadTarget::Play);
    // Stages count from zero inside and from one in the report: arcade stage 4 is sent as
    // arcade_stage_5.
    reportSelectContent("stagestart", fmt::format("{}_{}", analyticsName(mode), stage + 1));
}

void MenuScene::showPop(Popup kind) {
    // Each popup is made the first time it is asked for and then kept, so later calls only switch
    // visibility. The pointers stay null until then, hence the checks below.
    if (kind == Popup::Treasure && !m_treasureLayer) {
        m_treasureLayer = m_popupLayer->add(makeRef<TreasurePopup>(*this, [this] { onClick_PopClose(); }));
    }
    if (kind == Popup::DayGift && !m_dayGiftLayer) {
        m_dayGiftLayer = m_popupLayer->add(makeRef<DayGiftPopup>(*this, [this] { closeDaygiftPop(); }));
    }
    // A delayed close left over from the gift popup would otherwise hide the popup that is about
    // to be shown.
    unschedule(&MenuScene::OnClick_daygift_get_fullad_timer);
    m_popupLayer->setVisible(true);
    if (m_treasureLayer) m_treasureLayer->setVisible(kind == Popup::Treasure);
    if (m_dayGiftLayer) m_dayGiftLayer->setVisible(kind == Popup::DayGift);
    // Comes after the layers are made visible, because the wheel's timer stops itself when it
    // finds the popup not shown.
    if (kind == Popup::DayGift) m_dayGiftLayer->dayGiftStartSpin();
}

void MenuScene::hidePop() {
    m_popupLayer->setVisible(false);
}

void MenuScene::onClick_PopClose() {
    hidePop();
    // Repeats the check made on entering and resuming; hidePop() alone does not.
    checkPopUpProcess();
}

void MenuScene::OnClick_dayGift() {
    if (!saveData().getDayGetend()) showPop(Popup::DayGift);
}

void MenuScene::closeDaygiftPop() {
    // Get has paid the prize before it calls this, so the counters already show the new amount.
    refresh_ui();
    // The popup goes at once unless getReviewClicked() is true; then it lingers for
    // kGiftLingerTime and the timer closes it.
    if (!saveData().getReviewClicked()) return hidePop();
    scheduleOnce(&MenuScene::OnClick_daygift_get_fullad_timer, kGiftLingerTime);
}

void MenuScene::OnClick_daygift_get_fullad_timer() {
    // The player may have stopped the wheel meanwhile, and is then owed its prize.
    if (m_dayGiftLayer->canClose()) hidePop();
}

void MenuScene::onClick_More() {
    if (!MoreManager::getInstance()->isMoreViewOk()) return goGoogleVantorp();
    director().replaceScene(MoreScene::scene(), kFadeTime);
}

void MenuScene::onClick_RewardPop() {
    // First, since the host may report the next video before the call returns.
    onChangeState(false);
    showRewardVideo();
}

void MenuScene::onClick_Gplus() {
    m_sidePanel->show();
}

void MenuScene::onClick_Option() {
    m_optionPanel->show();
}

void MenuScene::onClick_GplusBlackBack() {
    if (m_sidePanel->isOpen()) m_sidePanel->hide();
    if (m_optionPanel->isOpen()) m_optionPanel->hide();
}

}  // namespace orb
