/*
 * Builds the popup once and refills it for each stage shown. The constructor lays out the panel,
 * stars and buttons; show then sets the number, lights the stars, loads the stage's record and
 * rebuilds the mission rows. Those rows have a node of their own, so they can be cleared without
 * touching the rest. The start button hands the stage last given to show to the callback.
 */
#include "menu/popups/StartPopup.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "app/AppManager.h"
#include "board/format/StageFile.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "kit/effects/Motions.h"
#include "kit/util/Text.h"
#include "menu/Style.h"
#include "menu/map/StageMap.h"
#include "menu/popups/StageDataOnlyData.h"

namespace orb {
namespace {

constexpr Vec2 kPanelPlace{360, 578};
constexpr std::uint8_t kShade = 128;
constexpr float kDropTime = 0.25f;
constexpr float kGoalSize = 38;

struct MissionLook {
    MissionKind kind;
    /// Ends the key of its text.
    std::string_view name;
    // Empty for score and jewel missions, which addMission draws without it.
    std::string_view icon = {};
};

constexpr std::array<MissionLook, 9> kMissionLooks{{
    {MissionKind::Score, "score"},
    {MissionKind::Jewel, "jewel"},
    {MissionKind::Wood, "wood", "common/block_wood0.webp"},
    {MissionKind::Mini, "mini", "common/block_box0.webp"},
    {MissionKind::Mirror, "mirror", "common/block_key.webp"},
    {MissionKind::Grass, "grass", "common/block_gold.webp"},
    {MissionKind::Swamp, "swamp", "common/block_lava1.webp"},
    {MissionKind::Ice, "ice", "common/block_ice.webp"},
    {MissionKind::Totem, "totem", "common/block_totem_0.webp"},
}};

// Indexed by the value of the jewel kind, so the order of the entries matters.
constexpr std::array<std::string_view, kJewelKindCount> kGoalIcons{
    "common/jewel_0.webp",     "common/jewel_1.webp",     "common/jewel_2.webp",
    "common/jewel_3.webp",     "common/jewel_4.webp",     "common/jewel_5.webp",
    "common/jewel_goal0.webp", "common/jewel_goal1.webp", "common/jewel_color.webp",
};

/// The heights of a mission's text and of its icons.
struct MissionRow {
    float textY;
    float iconY;
};

// For a lone mission, the text moves from 445 to 373 and the icons from 385 to 313.
constexpr std::array<MissionRow, 2> kMissionRows{{{445, 385}, {298, 242}}};
/// Brings the first row to the middle of the box when there is no second.
constexpr float kLoneMissionOffset = -72;

// Adds a mission's text and, below it, its numbers and icons. A kind that is not in kMissionLooks
// draws nothing, which is how an absent second mission stays blank.
void addMission(Node& panel, MissionRow row, MissionKind kind, const StageDataOnlyData& stage) {
    const auto look = std::ranges::find(kMissionLooks, kind, &MissionLook::kind);
    if (look == kMissionLooks.end()) return;
    const std::string text = localText(fmt::format("menu_mission_info_{}", look->name));
    panel.add(Label::create(text, 28, {500, 48}), {325, row.textY});

    const auto addIcon = [&](std::string_view frame, float x) {
        panel.add(scaled(makeSprite(frame), 0.8f), {x, row.iconY});
    };
    const auto addNumber = [&](const std::string& number, float x) {
        return panel.add(makeNumber(kGoalSize, number), {x, row.iconY - 4});
    };
    if (kind == MissionKind::Score) {
        addNumber(vtutils::clarify_number(stage.target(kind)), 325);
    } else if (kind == MissionKind::Jewel) {
        // Each goal takes 212 in width: the first icon is at 214 with its number at 289, the
        // second at 426 with its number at 501.
        for (float x = 214; const JewelKind goal : stage.jewelTargets()) {
            addIcon(kGoalIcons.at(goal), x);
            addNumber(std::to_string(stage.mission_removeblockcnt.at(goal)), x + 75);
            x += 212;
        }
    } else {
        addIcon(look->icon, 290);
        // Anchored on the left so that a longer number grows away from the icon.
        addNumber(std::to_string(stage.target(kind)), 340)->setAnchorPoint(kAnchorLeft);
    }
}

}  // namespace

StartPopup::StartPopup(VtLayer& screen, const ClickOptions& options, std::function<void(int)> onStart) {
    // Added before the panel, so that it lies behind the panel's buttons.
    add(screen.makeSilentBlocker(kShade));
    m_startPanel = add(makeSprite("common/result_panel.webp"), kPanelPlace);
    m_startPanel->add(makeSprite("common/result_txt_stage.webp"), {270, 688});
    m_popStageLabel = m_startPanel->add(anchored(makeNumber(46), kAnchorLeft), {360, 688});
    // An unlit star lies under each lit one, at x 162, 320 and 478. Only the lit ones are kept in
    // m_popStars; hiding one reveals the star beneath.
    for (float x = 162; Node * &star : m_popStars) {
        m_startPanel->add(makeSprite("menu/star0.webp"), {x, 580});
        star = m_startPanel->add(makeSprite("menu/star1.webp"), {x, 580});
        x += 158;
    }
    m_missions = m_startPanel->add(Node::create());
    // The first text of a launch loads the system's fonts, which takes longer than a frame: not on the first tap.
    addMission(*m_missions, kMissionRows[0], MissionKind::Score, {});

    const auto close = [this] { setVisible(false); };
    // The stage is read at the tap, not when the button is made, so one handler serves every
    // stage. The popup is hidden before the callback runs.
    const auto start = [this, onStart = std::move(onStart)] {
        setVisible(false);
        onStart(m_popStage);
    };
    m_startPanel->add(screen.makeButton("common/btn_close.webp", close, options), {632, 750});
    m_startPanel->add(screen.makeButton("common/btn_start.webp", start, options), {326, 102})->runAction(act::pulse());
}

// Stages count from 0, while the label shows them from 1: stage 0 reads "1".
void StartPopup::show(int stage) {
    m_popStage = stage;
    setVisible(true);
    // Ends a drop that is still running, which would otherwise go on moving the panel alongside
    // the new one. The panel then starts one screen height above its place.
    m_startPanel->stopAllActions();
    m_startPanel->setPosition(kPanelPlace + Vec2(0, kDesignSize.height));
    m_startPanel->runAction(act::moveTo(kDropTime, kPanelPlace, ease::elasticOut));

    m_popStageLabel->setString(std::to_string(stage + 1));
    // With two stars earned, stars 0 and 1 are lit and star 2 is hidden.
    for (int star = 0; star < std::ssize(m_popStars); ++star) m_popStars[star]->setVisible(star < starsEarned(stage));

    // The record to read comes from this location, not straight from the stage number; the number
    // of stages in the file enters into it.
    const StageLocation location = locateStage(stage, app().m_stageFileCount);
    app().m_stageLoopLevel = location.loopLevel;
    const auto record = StageDataOnlyData::load(location.recordIndex);
    // Takes out the rows of the stage shown before; without this the new ones would be drawn over
    // them.
    m_missions->removeAllChildren();
    // Set on every call, so the shift for a lone mission does not carry over to a stage with two.
    m_missions->setPositionY(record.missionindex_2 == MissionKind::None ? kLoneMissionOffset : 0);
    for (std::size_t row = 0; row < kMissionRows.size(); ++row) {
        addMission(*m_missions, kMissionRows[row], record.missions()[row], record);
    }
}

}  // namespace orb
