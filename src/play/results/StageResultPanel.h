#pragma once

#include <array>

#include "play/results/ResultFrame.h"

namespace orb {

/// The result of a stage, cleared or lost.
struct StageResultPanel {
    struct Handlers {
        ClickHandler menu, next, retry, share;
    };
    struct Scores {
        int stageNumber;
        std::int64_t score, best;
    };

    void build(VtLayer& screen, Node& parent, const Handlers& on);
    /// A reward of no gold is not shown.
    void showClear(const Scores& scores, int starCount, int goldReward, float speed);
    void showFail(const Scores& scores);
    void disableButtons();

    Layer* layer = nullptr;
    Sprite* stageCaption = nullptr;
    BitmapLabel* stageNumber = nullptr;
    BitmapLabel* score = nullptr;
    Sprite* bestCaption = nullptr;
    BitmapLabel* best = nullptr;
    /// The stars that were earned, their effects and the reward.
    Layer* clearSection = nullptr;
    std::array<Sprite*, 3> stars{};
    GoldReward reward;
    GxTouchSprite* menuButton = nullptr;
    GxTouchSprite* nextButton = nullptr;
    GxTouchSprite* retryButton = nullptr;
    GxTouchSprite* shareButton = nullptr;

private:
    void show(const Scores& scores, bool cleared);
    void stampStar(std::size_t index, std::string_view sound, float speed);
    void showStarAni(Vec2 position, float speed);
};

}  // namespace orb
