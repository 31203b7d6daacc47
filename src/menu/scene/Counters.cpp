/*
 * Keeps the menu's counters in step with the save data. refresh_ui() rewrites the gold and star
 * labels and then runs refresh_timeui(), which updates what depends on the clock: the day gift,
 * the map's chests and, once it has been made, the treasure popup.
 */
#include <string>

#include "app/AppManager.h"
#include "engine/text/BitmapLabel.h"
#include "menu/MenuScene.h"
#include "menu/map/StageMap.h"
#include "menu/popups/TreasurePopup.h"

namespace orb {
namespace {

constexpr int kVideoGold = 30;
constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

}  // namespace

void MenuScene::refresh_ui() {
    m_coinLabel->setString(std::to_string(saveData().gold()));
    m_starLabel->setString(std::to_string(saveData().getSingleStageStarAllTotalPoint(0)));
    refresh_timeui();
}

void MenuScene::refresh_timeui() {
    refreshDayGift();
    m_mapView->refreshChests();
    if (m_treasureLayer) m_treasureLayer->refresh();
}

void MenuScene::refreshDayGift() {
    const auto timeLeft = [] { return saveData().getDayChangeTime() - app().m_nowMs; };
    // Runs before the flag is read again below, so a change of day made here already shows in this
    // pass.
    if (saveData().getDayGetend() && timeLeft() <= 0) app().changeDay(app().getTime());

    const bool taken = saveData().getDayGetend();
    m_dayGiftFree->setVisible(!taken);
    m_dayGiftTime->setVisible(taken);
    // Milliseconds become seconds, and the remainder keeps the text below one day: 90,000,000 ms
    // gives 90,000 s, shown as 3,600 s.
    if (taken) m_dayGiftTime->setString(vtutils::countdownText(timeLeft() / 1000 % kDaySeconds));
}

void MenuScene::onChangeState(bool available) {
    m_rewardButton->setEnabled(available);
}

void MenuScene::onReward(int /*amount*/) {
    // The amount passed in is ignored; a video pays kVideoGold.
    saveData().addGold(kVideoGold);
    app().saveAndSync();
    refresh_ui();
}

}  // namespace orb
