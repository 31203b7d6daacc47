/*
 * Declares the panel for the result of an arcade play; PlayScene::showResult gives it the score,
 * the stored best, the new-best flag and the gold that arcadeGold chose.
 */
#pragma once

#include "play/results/ResultFrame.h"

namespace orb {

struct ArcadeResultPanel {
    struct Handlers {
        ClickHandler menu, retry, share;
    };

    void build(VtLayer& screen, Node& parent, const Handlers& on);
    void show(std::int64_t finalScore, std::int64_t bestScore, bool isNewBest, int goldReward);
    void setButtonsEnabled(bool enabled);

    Layer* layer = nullptr;
    BitmapLabel* score = nullptr;
    BitmapLabel* best = nullptr;
    Sprite* newRecord = nullptr;
    GoldReward reward;
    GxTouchSprite* menuButton = nullptr;
    GxTouchSprite* retryButton = nullptr;
};

}  // namespace orb
