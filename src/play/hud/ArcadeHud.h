#pragma once

#include "play/hud/Gauge.h"
#include "play/panels/Widgets.h"

namespace orb {

class StageSolver;

/// The display of arcade mode: score, best score and what is left of the move budget.
struct ArcadeHud {
    void build(Node& topBar);
    void refresh(const StageSolver& solver, std::int64_t storedBest);

    BitmapLabel* score = nullptr;
    BitmapLabel* best = nullptr;
    Gauge gauge;
};

}  // namespace orb
