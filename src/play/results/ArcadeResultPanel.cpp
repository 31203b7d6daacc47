/*
 * Builds the arcade result once and refills it at each show with the score, the best score, the
 * record mark and the gold reward. The taps go straight to the caller's handlers, and the panel
 * itself decides nothing about them.
 */
#include "play/results/ArcadeResultPanel.h"

namespace orb {

void ArcadeResultPanel::build(VtLayer& screen, Node& parent, const Handlers& on) {
    layer = parent.add(Layer::create());
    Sprite* panel = addResultFrame(*layer);
    panel->add(makeSprite("gameui/result_txt_result.webp"), kResultTitlePosition);
    reward.build(*panel, 250, 0.42029f);

    Sprite* bestPanel = panel->add(makeSprite("gameui/result_bestscore_panel.webp"), {325, 554});
    bestPanel->add(makeSprite("common/result_txt_bestscore.webp"), {98, 52});
    newRecord = bestPanel->add(anchored(makeSprite("gameui/result_txt_new.webp"), kAnchorBottom), {520, 76});
    // Anchored at its right edge, so a longer number grows to the left.
    best = bestPanel->add(anchored(makeNumber(kPlainDigits, 0.521739f), kAnchorRight), {548, 51});
    score = panel->add(makeNumber(kScoreDigits, 1), {325, 398});

    menuButton = panel->add(screen.makeButton("common/btn_close.webp", on.menu), kResultClosePosition);
    retryButton = panel->add(screen.makeButton("gameui/result_btn_retry.webp", on.retry), kResultActionPosition);
    // setButtonsEnabled can switch this button off, which calls for a disabled picture.
    retryButton->setDisabledImageAutoCreate();
    panel->add(screen.makeButton("gameui/result_share.webp", on.share), kResultSharePosition);
}

void ArcadeResultPanel::show(std::int64_t finalScore, std::int64_t bestScore, bool isNewBest, int goldReward) {
    layer->setVisible(true);
    setScore(score, finalScore);
    setScore(best, bestScore);
    newRecord->setVisible(isNewBest);
    reward.show(goldReward);
    // The same buttons serve every show, so an earlier switch-off is undone here.
    setButtonsEnabled(true);
}

// The share button is not kept in a field and stays out of this switch.
void ArcadeResultPanel::setButtonsEnabled(bool enabled) {
    menuButton->setEnabled(enabled);
    retryButton->setEnabled(enabled);
}

}  // namespace orb
