/*
 * Handles the taps on the result panels, the rewarded video and the treasure chest. Retry and next
 * both end in restartGame, and an interstitial that comes up delays the restart. The chest goes
 * through open_treasure, which shows the gifts, get_treasure, which pays them, and close_treasure,
 * which leads on to the stage's result.
 */
#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "play/PlayScene.h"
#include "play/PlayScreen.h"
#include "play/flow/Ads.h"
#include "play/panels/Prompts.h"

namespace orb {
namespace {

/// Lets an interstitial come up before the game goes on under it.
constexpr float kAfterAdDelay = 0.5f;
constexpr int kVideoGold = 30;

}  // namespace

// Turns off the buttons of both panels without asking which one is shown, so that a second tap
// cannot start another action.
void PlayScene::disableResultButtons() {
    m_ui->result.stage.disableButtons();
    m_ui->result.arcade.setButtonsEnabled(false);
}

void PlayScene::OnClick_result_menu() {
    disableResultButtons();
    OnClick_Stage_End();
}

void PlayScene::OnClick_result_retry() {
    disableResultButtons();
    if (showInterstitialIfDue()) {
        scheduleOnce(&PlayScene::restartGame, kAfterAdDelay);
    } else {
        restartGame();
    }
}

void PlayScene::OnClick_playerresult_next() {
    // Indices start at 0: with 100 open stages, index 99 is the last and has no next stage.
    if (m_stageIdx == app().m_openStageCount - 1) return toast("Last Stage !!!");
    // A stored value of 1 means that the stage may be played; recordStageClear writes it for the
    // stage after a cleared one.
    if (saveData().getSingleStageLocked(saveMode(), m_levelIdx, m_stageIdx + 1) != 1) return toast("Last Stage ...");
    // The index has to move before the retry, which restarts with the stage it finds there.
    ++m_stageIdx;
    OnClick_result_retry();
}

void PlayScene::onClick_RewardPop() {
    showRewardVideo();
    // Switches the video button off at once, so one offer is not taken twice.
    onChangeState(false);
}

void PlayScene::showRewardPop() {
    const RefPtr<GxPopLayer> offer = makeQuestion("movie_ads", PromptPlace::Center, [this] { onClick_RewardPop(); });
    offer->setMessageDimension({540, 90});
    offer->setMessagePositionY(0.85f);
    offer->setBackground(makeSprite("menu/reward.webp"), {0.5f, 0.52f});
    addLayer(offer);
}

void PlayScene::onChangeState(bool available) {
    m_ui->result.setVideoAvailable(available);
}

// The amount that comes with the call is ignored; a video pays kVideoGold.
void PlayScene::onReward(int /*amount*/) {
    saveData().addGold(kVideoGold);
    app().saveAndSync();
}

void PlayScene::open_treasure() {
    m_ui->result.chest.open(ChestGifts::ofLevel(m_chestLevel));
}

void PlayScene::get_treasure() {
    // Disabled before the payment, so that a second tap does not pay the gifts again.
    m_ui->result.chest.getButton->setEnabled(false);
    const ChestGifts gifts = ChestGifts::ofLevel(m_chestLevel);
    saveData().addGold(gifts.gold);
    saveData().addAmount(WalletSlot::Hand, gifts.hands);
    saveData().addAmount(WalletSlot::Touch, gifts.hammers);
    app().saveSaveData();
}

void PlayScene::close_treasure() {
    const auto showStageResult = [this](float) { showEffectLayer(EFFECT_RESULT, 0); };
    if (showInterstitialIfDue(0)) {
        scheduleOnce("result after the chest", kAfterAdDelay, showStageResult);
    } else {
        showStageResult(0);
    }
}

}  // namespace orb
