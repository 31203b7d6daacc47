/*
 * Plays the short effects around blocks: bursts, flights to the goal panel, score labels, the
 * gathering into a special and the bonus sparks. Labels, flying icons, gathered copies and sparks
 * are nodes of their own whose actions end in removeSelf, so no list of them is kept. Positions in
 * m_effects and the block layer are relative to the board, while those in m_overlay need
 * kBoardOrigin added.
 */
#include "board/MapData.h"
#include "board/StageSolver.h"
#include "board/view/GameMapBoard.h"
#include "board/view/JewelFrames.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/text/BitmapLabel.h"
#include "kit/effects/Motions.h"
#include "kit/widgets/Builders.h"

namespace orb {
namespace {

constexpr float kTargetLabelScale = 0.3768116f;
constexpr float kBlockLabelScale = 0.3846154f;

/// Where an icon of the goal panel lies, as the first and as the second mission.
using GoalIconX = std::array<int, 2>;
constexpr GoalIconX kCollectedIcon{242, 417};
// The outer index is the target's slot: slot 1 lies at x 275 if Jewel is the first mission and at
// 452 if it is the second.
constexpr std::array<GoalIconX, 2> kJewelTargetIcons{{{192, 366}, {275, 452}}};
constexpr int kGoalIconY = 1048;
constexpr Vec2 kGoalPanelCenter{344, 1056};
constexpr Vec2 kMovesPanelCenter{96, 1054};

// A mission that the stage does not have sends the icon to the middle of the panel.
Vec2 goalIconPosition(const StageHeader& stage, MissionKind mission, GoalIconX x) {
    if (!stage.isMission(mission)) return kGoalPanelCenter;
    return {x[stage.missionindex_1 == mission ? 0 : 1], kGoalIconY};
}

}  // namespace

void GameMapBoard::startRemoveBlockAni(const RemovingTileBlockData& job) {
    const BlockData& block = *job.block;
    const StageHeader& stage = m_map.solver().getStage();
    const Vec2 center = job.pos.center();
    // Hidden but not removed, so its entry in m_blocks stays until removeBlock.
    spriteOf(block).setVisible(false);

    if (block.kind == BlockKind::Mini) {
        flyToGoalPanel("game/block_box1.webp", job.pos, goalIconPosition(stage, MissionKind::Mini, kCollectedIcon));
    } else if (block.kind == BlockKind::Mirror) {
        flyToGoalPanel(blockFrameName(block), job.pos, goalIconPosition(stage, MissionKind::Mirror, kCollectedIcon));
    } else if (block.color != kColorBombColor) {
        // A block of the colour bomb's colour does not get here and disappears without a burst.
        const std::string_view frames = job.bombBurst ? "blockeffect/bomb{:02}.webp" : "blockeffect/match_{:02}.webp";
        m_effects->add(makeBurst(numberedFrames(frames, 0, 14), kBurstFrameTime), center);
    }
    // Comes in addition to the burst, not in its place.
    if (job.target) {
        flyToGoalPanel(blockFrameName(block), job.pos,
                       goalIconPosition(stage, MissionKind::Jewel, kJewelTargetIcons[*job.target]));
    }
    addScoreLabel(job.targetScore, "fonts/num1.fnt", kTargetLabelScale, center + Vec2(0, 2));
    addScoreLabel(job.blockScore, "fonts/num2.fnt", kBlockLabelScale, center + job.blockLabelOffset);
}

void GameMapBoard::addScoreLabel(int score, std::string_view font, float scale, Vec2 position) {
    // Lets the caller pass both scores unchecked; one that is zero or negative shows nothing.
    if (score < 1) return;
    // Above the bursts, which also lets each of the two be drawn in one batch.
    m_effects->add(BitmapLabel::create(font, std::to_string(score), scale), position, 1)
        ->runAction(act::sequence(act::scaleTo(0.02f, 0.5f),
                                  act::together(act::moveBy(0.75f, {0, 25}, ease::sineOut), act::fadeTo(0.75f, kFaint)),
                                  act::removeSelf()));
}

// The start is a cell of the board, but the end is already in overlay coordinates. The whole
// flight takes 0.02 + 0.55 + 0.15 = 0.72 seconds.
void GameMapBoard::flyToGoalPanel(std::string_view frame, GridPos from, Vec2 to) {
    constexpr float kSeconds = 0.55f;
    m_overlay->add(makeSprite(frame), kBoardOrigin + from.center())
        ->runAction(act::sequence(act::scaleTo(0.02f, 1.5f),
                                  act::together(act::moveTo(kSeconds, to, ease::sineOut), act::scaleTo(kSeconds, 1),
                                                act::fadeTo(kSeconds, 160)),
                                  act::fadeTo(0.15f, kFaint), act::removeSelf()));
}

void GameMapBoard::gatherIntoSpecial(const AddingBlockData& job) {
    constexpr float kSeconds = AddingBlockData::kDuration;
    // The copies get sprites that are not entered in m_blocks. Each swells for half the time and
    // shrinks for the other half, so the scaling ends together with the move and the fade.
    for (const BlockData& copy : job.copies) {
        m_layers[BlockLayer]
            ->add(makeSprite(blockFrameName(copy)), copy.pos.center())
            ->runAction(act::sequence(
                act::together(act::sequence(act::scaleTo(kSeconds / 2, 1.3f), act::scaleTo(kSeconds / 2, 0.5f)),
                              act::moveTo(kSeconds, job.block->pos.center()), act::fadeTo(kSeconds, 64)),
                act::removeSelf()));
    }
}

void GameMapBoard::showBonusFlight(const BonusFlight& flight) {
    const Vec2 target = kBoardOrigin + flight.block->pos.center();
    Sprite* spark = m_overlay->add(makeSprite("common/blank.webp"), kMovesPanelCenter);
    // The particles hang on a blank sprite, which carries them along as it moves.
    spark->add(ParticleSystem::create("par/bonus.plist"), spark->getContentSize().center());
    spark->runAction(act::sequence(act::moveTo(BonusFlight::kDuration, target), act::removeSelf()));
    if (!flight.last)
        m_overlay->add(makeBurst(numberedFrames("game/move{:02}.webp", 0, 6), 0.03f, BonusFlight::kDuration), target);
}

}  // namespace orb
