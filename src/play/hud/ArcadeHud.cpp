/*
 * Builds the arcade score panels and move gauge, then refills them from the solver on refresh;
 * build must come first, since it creates the labels.
 */
#include "play/hud/ArcadeHud.h"

#include "board/StageSolver.h"

namespace orb {

void ArcadeHud::build(Node& topBar) {
    Sprite* scorePanel = topBar.add(makeSprite("gameui/arcade_score_panel.webp"), {265, 109});
    score = scorePanel->add(makeNumber(kScoreDigits, 0.707692f), {235, 33});
    Sprite* bestPanel = topBar.add(makeSprite("gameui/arcade_highscore_panel.webp"), {599, 109});
    best = bestPanel->add(makeNumber(kPlainDigits, 0.318841f), {85, 35});
    gauge.build(topBar);
}

void ArcadeHud::refresh(const StageSolver& solver, std::int64_t storedBest) {
    gauge.show(static_cast<float>(solver.getMovesLeft()), static_cast<float>(solver.getStage().maxmove));
    setScore(score, solver.getScore());
    // The best score follows the running one once passed: 620 against a stored 500 shows 620.
    setScore(best, std::max(solver.getScore(), storedBest));
}

}  // namespace orb
