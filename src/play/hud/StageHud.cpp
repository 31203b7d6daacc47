/*
 * Builds and updates the stage mode's top bar. build creates the sprites and must come first, as
 * the other methods use the pointers it stores. resetStars then moves the markers to suit the
 * stage's scores, refresh follows the solver, and awardStar and flashMoves play short effects on
 * top.
 */
#include "play/hud/StageHud.h"

#include "app/AppManager.h"
#include "board/StageSolver.h"
#include "engine/actions/Actions.h"

namespace orb {
namespace {

constexpr float kScoreScale = 0.338462f;
constexpr float kFirstMarkerX = 15;
constexpr float kMarkerRange = 469;

}  // namespace

void StageHud::build(Node& topBar) {
    goals.build(topBar);
    movesPanel = topBar.add(makeSprite("gameui/stage_moves_panel.webp"), {84, 109});
    movesLeft = movesPanel->add(makeNumber(kScoreDigits, 0.507692f), {54, 32});
    Sprite* scorePanel = topBar.add(makeSprite("gameui/stage_score_panel.webp"), {598, 109});
    score = scorePanel->add(makeNumber(kScoreDigits, kScoreScale), {85, 35});
    gauge.build(topBar);
    // Until resetStars is called the markers stand evenly at 15, 249.5 and 484.
    for (std::size_t i = 0; i < starMarkers.size(); ++i) {
        starMarkers[i] =
            gauge.frame->add(makeSprite("gameui/ministar1.webp"), {kFirstMarkerX + kMarkerRange * i / 2, 0});
        litStars[i] = starMarkers[i]->add(hidden(makeSprite("gameui/ministar0.webp")), {11, 11});
    }
}

void StageHud::resetStars(const std::array<int, 3>& starScores) {
    for (std::size_t i = 0; i < starMarkers.size(); ++i) {
        litStars[i]->setVisible(false);
        // Without a last score there is nothing to divide by, so the marker keeps its place.
        if (starScores.back() == 0) continue;
        const float share = static_cast<float>(starScores[i]) / static_cast<float>(starScores.back());
        // The last star marks the full range: with scores 100, 200 and 400 the first has a share
        // of 0.25 and stands at 132.25.
        starMarkers[i]->setPositionX(kFirstMarkerX + (share > 1 ? 0 : kMarkerRange * share));
    }
}

void StageHud::refresh(StageSolver& solver) {
    setNumber(movesLeft, solver.getMovesLeft());
    setScore(score, solver.getScore());
    // The exchange stores the new score and hands back the one shown before, so the number pulses
    // only when it has changed.
    if (std::exchange(solver.notes().lastShownScore, solver.getScore()) != solver.getScore()) {
        pulseOnce(*score, kScoreScale);
    }
    gauge.show(static_cast<float>(solver.getScore()), static_cast<float>(solver.getStarScores().back()));
}

void StageHud::awardStar(int star, float speed) {
    // One jump in score can pass several thresholds, so the stars below are lit as well.
    for (int i = 0; i < star; ++i) litStars[i]->setVisible(true);
    app().playSoundEffect("SND_GAME_STAR_GAGE");

    const Vec2 at = starMarkers[star - 1]->getPosition();
    Sprite* shine = gauge.frame->add(scaled(makeSprite("gameui/star_shine.webp"), 0.25f), at);
    shine->runAction(act::sequence(act::fadeTo(0.5f / speed, 25), act::removeSelf()));
    const auto swell = [speed](float scale) { return act::scaleTo(0.1f / speed, scale); };
    // The bouncing star is a copy that removes itself at the end; the lit star at the marker
    // stays.
    Sprite* bounce = gauge.frame->add(makeSprite("gameui/ministar0.webp"), at);
    bounce->runAction(act::sequence(swell(1.2f), swell(1), swell(1.05f), swell(1), act::removeSelf()));
}

void StageHud::flashMoves() {
    // A flash that is still running is dropped first, so two tints don't compete; the new one ends
    // in white again.
    movesPanel->stopAllActions();
    movesPanel->runAction(act::sequence(act::tintTo(0.3f, {255, 0, 0}), act::delay(0.1f), act::tintTo(0.3f, kWhite)));
}

}  // namespace orb
