/*
 * Builds two mission rows in one box, then fills them from the solver and drops the box in at each
 * show. A row holds the score, piece and jewel parts together at the same height, made once in
 * build. Showing it must therefore set the visibility of every part, or numbers of an earlier
 * mission would overlap the new ones.
 */
#include "play/panels/MissionPopup.h"

#include "app/AppManager.h"
#include "board/StageSolver.h"
#include "play/panels/Banners.h"

namespace orb {
namespace {

// A row is laid out downwards from its heading.
constexpr std::array kHeadingY{225, 108};
// Offsets from the row's group, which sits at the heading: with a heading at 225, icons are at 167
// and numbers at 163 in the box.
constexpr float kIconY = -58;
constexpr float kNumberY = -62;
constexpr float kCenterX = 354;

RefPtr<BitmapLabel> makeCount() {
    return makeNumber(kPlainDigits, 0.550725f);
}

}  // namespace

void MissionPopup::Counter::show(bool visible, MissionStatus::Goal goal) {
    icon->setVisible(visible);
    icon->setTileIndex(goal.iconFrame);
    count->setVisible(visible);
    setNumber(count, goal.remaining);
}

void MissionPopup::Row::build(Node& box) {
    group = box.add(Node::create());
    const auto addIcon = [this](const RefPtr<GxTiledSprite>& icon, float x) {
        return group->add(scaled(icon, 0.8f), {x, kIconY});
    };
    group->add(makeSprite("gameui/popup_missionbox_line.webp"), {kCenterX, 0});
    text = group->add(makeText("menu_mission_info_score", {350, 46}), {kCenterX, 0});
    score = group->add(makeCount(), {kCenterX, kNumberY});
    // The count is anchored at its left edge, so more digits grow away from the icon.
    pieces = {addIcon(makeMissionIcon(kCommonPictures), 319),
              group->add(anchored(makeCount(), kAnchorLeft), {369, kNumberY})};
    jewels[0] = {addIcon(makeJewelIcon(kCommonPictures), 214), group->add(makeCount(), {289, kNumberY})};
    jewels[1] = {addIcon(makeJewelIcon(kCommonPictures), 426), group->add(makeCount(), {501, kNumberY})};
}

void MissionPopup::Row::show(const StageSolver& solver, MissionKind mission) {
    const MissionStatus status(solver, mission);
    group->setVisible(mission != MissionKind::None);
    text->setString(localText(status.textKey()));
    score->setVisible(mission == MissionKind::Score);
    // The score still missing is worked out here from the stage's target, while the other goals
    // come from the status.
    setScore(score, solver.getStage().t_mission_score - solver.getScore());
    pieces.show(status.countsPieces(), status.pieces);
    for (std::size_t i = 0; i < jewels.size(); ++i) jewels[i].show(mission == MissionKind::Jewel, status.jewels[i]);
}

void MissionPopup::build(VtLayer& screen) {
    layer = addOverlay(screen);
    box = layer->add(makeSprite("gameui/popup_missionbox.webp"), {360, MessageBanner::kRestY});
    for (Row& row : rows) row.build(*box);
}

void MissionPopup::show(const StageSolver& solver) {
    const StageData& stage = solver.getStage();
    const bool alone = stage.isMission(MissionKind::None);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A single mission is centred between the two headings. The division is in integers, so
        // (225 + 108) / 2 gives 166. Both groups move there, but the row without a mission is
        // hidden.
        rows[i].group->setPositionY(alone ? (kHeadingY[0] + kHeadingY[1]) / 2 : kHeadingY[i]);
        rows[i].show(solver, stage.missions()[i]);
    }
    layer->setVisible(true);
    dropIn(*box, MessageBanner::kRestY);
}

}  // namespace orb
