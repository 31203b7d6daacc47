/*
 * Supplies what the result panels share: the frame, the burst and the gold line. A GoldReward has
 * to be built before it is shown.
 */
#include "play/results/ResultFrame.h"

#include "kit/effects/Motions.h"

namespace orb {

Sprite* addResultFrame(Node& parent) {
    return parent.add(makeSprite("common/result_panel.webp"), {360, 578});
}

RefPtr<Sprite> makeCelebration(float frameTime) {
    // Both ends of the range count, so these are ten pictures, 00 to 09.
    return makeBurst(numberedFrames("effect/boom{:02}.webp", 0, 9), frameTime);
}

void GoldReward::build(Node& parent, float y, float labelScale) {
    coin = parent.add(scaled(makeSprite("common/coin.webp"), 0.6f), {310, y});
    amount = parent.add(anchored(makeNumber(kPlainDigits, labelScale), kAnchorLeft), {350, y - 2});
}

void GoldReward::show(int gold) {
    coin->setVisible(gold > 0);
    amount->setVisible(gold > 0);
    amount->setString("+" + std::to_string(gold));
}

}  // namespace orb
