/*
 * Shows two missions as rows that hold the widgets for pieces, score and jewels together, and
 * makes visible those that fit the mission. Refresh reads the solver through MissionStatus and
 * swaps a count for a check mark when nothing remains. The counts last drawn live in the solver's
 * notes rather than in the panel, which is how a change is noticed and pulsed.
 */
#include "play/hud/GoalPanel.h"

#include "board/StageSolver.h"
#include "engine/actions/Actions.h"

namespace orb {
namespace {

constexpr float kCountScale = 0.347826f;
constexpr float kPulsedCountScale = 0.369231f;
constexpr float kCountRoom = 39;
constexpr float kTextY = 31;

}  // namespace

void pulseOnce(Node& label, float scale) {
    // Stopping the old pulse and resetting the scale keeps quick repeats from starting at a
    // swollen size.
    label.stopAllActions();
    label.setScale(scale);
    label.runAction(act::sequence(act::scaleTo(0.15f, scale * 1.1f), act::scaleTo(0.15f, scale)));
}

void GoalPanel::Counter::build(Node& row, const RefPtr<GxTiledSprite>& picture, float x) {
    group = row.add(hidden(Node::create()), {x, 0});
    icon = group->add(scaled(picture, 0.45f), {0, 33});
    count = group->add(makeNumber(kPlainDigits, kCountScale), {40, kTextY});
    check = group->add(makeSprite("gameui/check.webp"), {40, kTextY});
}

void GoalPanel::Counter::show(MissionStatus::Goal goal, int& shown) {
    const bool done = goal.remaining < 1;
    icon->setTileIndex(goal.iconFrame);
    setNumber(count, goal.remaining);
    count->setVisible(!done);
    check->setVisible(done);
    // A drop from 5 to 4 pulses, and a redraw at 4 does not. Once done, the stored count is no
    // longer updated, because the test stops at the first part.
    if (!done && std::exchange(shown, goal.remaining) != goal.remaining) {
        // The scale is worked out after setNumber, so it fits the new digits into the room of 39.
        pulseOnce(*count, scaleToFit(*count, kPulsedCountScale, kCountRoom));
    }
}

void GoalPanel::Row::build(Node& panel, float x) {
    Node* row = panel.add(Node::create(), {x, 0});
    // Pieces and score share the middle position, 87, as a row shows one or the other; the jewel
    // pair sits on either side of it.
    pieces.build(*row, makeMissionIcon(kBoardPictures), 87);
    scoreTarget = row->add(hidden(makeNumber(kPlainDigits, kCountScale)), {87, kTextY});
    scoreCheck = row->add(hidden(makeSprite("gameui/check.webp")), {87, kTextY});
    jewels[0].build(*row, makeJewelIcon(kBoardPictures), 35);
    jewels[1].build(*row, makeJewelIcon(kBoardPictures), 120);
}

void GoalPanel::Row::show(const StageSolver& solver, MissionKind mission, std::array<int, 3>& shown) {
    const MissionStatus status(solver, mission);
    const int target = solver.getStage().t_mission_score;
    const bool scoreMet = solver.getScore() >= target;
    setScore(scoreTarget, target);
    // The check takes the target's place, as it takes a count's, rather than lying over it.
    scoreTarget->setVisible(mission == MissionKind::Score && !scoreMet);
    scoreCheck->setVisible(mission == MissionKind::Score && scoreMet);

    pieces.group->setVisible(status.countsPieces());
    // Counters are filled even while their group is hidden. Slot 0 of the stored counts belongs to
    // the pieces, and slots 1 and 2 to the jewels.
    pieces.show(status.pieces, shown[0]);
    for (std::size_t i = 0; i < jewels.size(); ++i) {
        jewels[i].group->setVisible(mission == MissionKind::Jewel);
        jewels[i].show(status.jewels[i], shown[1 + i]);
    }
}

void GoalPanel::build(Node& topBar) {
    Sprite* panel = topBar.add(makeSprite("gameui/stage_goal_panel.webp"), {327, 109});
    rows[0].build(*panel, 0);
    rows[1].build(*panel, 175);
}

void GoalPanel::refresh(StageSolver& solver) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].show(solver, solver.getStage().missions()[i], solver.notes().missionCountsShown[i]);
    }
}

}  // namespace orb
