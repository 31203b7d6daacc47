#pragma once

#include <array>

#include "play/hud/Gauge.h"
#include "play/hud/GoalPanel.h"

namespace orb {

/// The display of stage mode: moves, goals, score and stars.
struct StageHud {
    void build(Node& topBar);
    /// Spaces the stars along the gauge by the scores that earn them, and puts them out.
    void resetStars(const std::array<int, 3>& starScores);
    void refresh(StageSolver& solver);
    /// Lights the stars up to the one that has just been earned, from 1.
    void awardStar(int star, float speed);
    void flashMoves();

    GoalPanel goals;
    Sprite* movesPanel = nullptr;
    BitmapLabel* movesLeft = nullptr;
    BitmapLabel* score = nullptr;
    Gauge gauge;
    std::array<Sprite*, 3> starMarkers{};
    std::array<Sprite*, 3> litStars{};
};

}  // namespace orb
