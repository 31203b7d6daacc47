#pragma once

#include "play/panels/Widgets.h"

// What the result panels have in common.
namespace orb {

inline constexpr std::string_view kSuccessSound = "SND_GAME_RESULT_SUCCESS";
inline constexpr std::string_view kFailureSound = "SND_GAME_RESULT_FAIL";

inline constexpr Vec2 kResultTitlePosition{325, 688};
inline constexpr Vec2 kResultClosePosition{632, 744};
inline constexpr Vec2 kResultSharePosition{40, 734};
inline constexpr Vec2 kResultActionPosition{325, 100};

Sprite* addResultFrame(Node& parent);
/// The burst of a star that lands or a chest that opens.
RefPtr<Sprite> makeCelebration(float frameTime);

/// A coin and the gold that a result has paid.
struct GoldReward {
    void build(Node& parent, float y, float labelScale);
    /// Nothing shows for an amount of 0.
    void show(int gold);

    Sprite* coin = nullptr;
    BitmapLabel* amount = nullptr;
};

}  // namespace orb
