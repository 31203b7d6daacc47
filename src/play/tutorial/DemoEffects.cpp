/*
 * Plays the effects of the tutorial's demo as sprites added to m_holder. The add methods choose
 * pictures, places and times, and leave the motion to helpers: burst for frame animations, growIn
 * for a piece that stays, and appear for a sprite that removes itself. No effect waits for
 * another; the order comes from delays counted from the call, so times that depend on each other
 * have to be changed together. Apart from collect, which hides its sprite, the methods only read
 * the nodes they are given.
 */
#include "play/tutorial/DemoEffects.h"

#include <algorithm>

#include "board/format/StageRecord.h"
#include "board/view/JewelSprites.h"
#include "kit/effects/Motions.h"
#include "kit/util/Text.h"
#include "play/panels/Widgets.h"
#include "play/tutorial/TutorialDemo.h"

namespace orb {
namespace {

constexpr float kObstacleFrameTime = 0.05f;
constexpr float kItemFrameTime = 0.08f;
/// Seconds from a match until the special that it leaves grows in.
constexpr float kSpecialDelay = 1.04f;
/// Seconds from the hammer's or the eraser's appearance until it hits.
constexpr float kItemTravel = 0.4f;
// Shared by spark and beam. Four steps of 0.11 make 0.44 seconds, so both start at 0.4 and end
// together at 0.84.
constexpr float kSparkStep = 0.11f;
constexpr float kQuarterTurn = 90;

// The name list starts with the plain colours, kJewelColorCount of them, and the rest are
// specials. Letter case does not matter.
bool isSpecialJewel(std::string_view frame) {
    return std::any_of(g_jewelSpriteNames.begin() + kJewelColorCount, g_jewelSpriteNames.end(),
                       [frame](std::string_view name) { return vtutils::iequals(name, frame); });
}

/// The sprite stays hidden until its moment, acts, and goes.
void appear(Node& sprite, float delay, ActionPtr action) {
    // Without a delay the sprite is visible at once and does not wait for the sequence to show it.
    sprite.setVisible(delay <= 0);
    sprite.runAction(act::sequence(act::delay(delay), act::show(), std::move(action), act::removeSelf()));
}

}  // namespace

/// A flash at the centre, then a streak to either side.
struct DemoEffects::LineBlast {
    std::string_view flash;
    std::string_view streak;
    Vec2 center;
    bool vertical;
    float delay;
};

void DemoEffects::burst(Vec2 at, std::string_view pattern, int frames, float frameTime, float delay) {
    // Takes a count but names the last picture: 15 frames run from 00 to 14.
    m_holder.add(makeBurst(numberedFrames(pattern, 0, frames - 1), frameTime, delay), at);
}

void DemoEffects::addRemoveBlockAni(Node* sprite) {
    // A special jewel gets no match burst. Its kind is read from the node's name, which has to be
    // its picture's name. A null node is accepted here, while the other effects that read a
    // position need a real one.
    if (!sprite || isSpecialJewel(sprite->getName())) return;
    burst(sprite->getPosition(), "blockeffect/match_{:02}.webp", 15, 0.04f);
}

void DemoEffects::addRemoveTotemAni(Node* sprite) {
    burst(sprite->getPosition(), "effect/totem{:02}.webp", 13, kObstacleFrameTime);
}

void DemoEffects::addRemoveWoodAni(Node* sprite) {
    burst(sprite->getPosition(), "effect/wood{:02}.webp", 12, kObstacleFrameTime);
}

void DemoEffects::addRemoveSwampAni(Node* sprite) {
    burst(sprite->getPosition(), "effect/lava_end{:02}.webp", 13, kObstacleFrameTime);
}

void DemoEffects::addRemoveCrystalAni(Node* sprite) {
    burst(sprite->getPosition(), "effect/crystal{:02}.webp", 13, kObstacleFrameTime);
}

void DemoEffects::growIn(Vec2 at, std::string_view frame, float delay) {
    // Starts at scale 0, so it cannot be seen during the delay. It is not removed and remains as
    // the new piece.
    Sprite* grown = m_holder.add(scaled(makeSprite(frame), 0), at);
    grown->runAction(act::sequence(act::delay(delay), act::scaleTo(0.35f, 1.0f)));
}

void DemoEffects::addStripeBlockAni(Node* sprite) {
    growIn(sprite->getPosition(), "game/jewel_v_3.webp", kSpecialDelay);
}

void DemoEffects::addBombBlockAni(Node* sprite) {
    growIn(sprite->getPosition(), "game/jewel_b_3.webp", kSpecialDelay);
}

void DemoEffects::addCopyBlockAni(Node* sprite) {
    growIn(sprite->getPosition(), "game/jewel_color.webp", kSpecialDelay);
}

void DemoEffects::addAddGrassAni(Node* sprite) {
    growIn(sprite->getPosition(), "game/block_gold.webp", 0);
}

void DemoEffects::collect(Node& sprite, std::string_view frame, bool isGoal) {
    sprite.setVisible(false);
    // The piece disappears in either case; only one that counts as a goal of the stage sends a
    // prize flying.
    if (!isGoal) return;
    Sprite* prize = m_holder.add(scaled(makeSprite(frame), 0), sprite.getPosition());
    // The prize pops up to 1.5 in 0.02 seconds, settles to full size in 0.55, flies for another
    // 0.55 and is gone after 1.12.
    prize->runAction(act::sequence(act::scaleTo(0.02f, 1.5f), act::scaleTo(0.55f, 1.0f),
                                   act::moveTo(0.55f, {230, 1048}), act::removeSelf()));
}

void DemoEffects::addRemoveMiniAni(Node* sprite) {
    collect(*sprite, "game/block_box1.webp", m_stage.isMission(MissionKind::Mini));
}

void DemoEffects::addRemoveMirrorAni(Node* sprite) {
    collect(*sprite, "game/block_key.webp", m_stage.isMission(MissionKind::Mirror));
}

void DemoEffects::addHammerAni(Node* sprite) {
    // The hammer strikes well above the centre of its frames.
    burst(sprite->getPosition() - Vec2(0, 85), "effect/hammer{:02}.webp", 5, kItemFrameTime);
    // The hammer's five frames of 0.08 seconds take 0.4, which is kItemTravel, so the blast starts
    // as the swing ends. Changing the frame count or frame time breaks this match.
    burst(sprite->getPosition(), "blockeffect/bomb{:02}.webp", 15, kItemFrameTime, kItemTravel);
}

void DemoEffects::blastLine(const LineBlast& line) {
    constexpr float kStreakStart = 154;
    constexpr float kStreakFlight = 720;
    const auto add = [&](std::string_view frame, Vec2 at, float delay, ActionPtr action) {
        Sprite* sprite = m_holder.add(makeSprite(frame), at);
        // The pictures lie flat, so a vertical line uses them turned by a quarter.
        sprite->setRotation(line.vertical ? kQuarterTurn : 0);
        appear(*sprite, delay, std::move(action));
    };
    // The inner delay is the flash's whole action: it holds the picture for 0.25 seconds before
    // appear removes it.
    add(line.flash, line.center, line.delay, act::delay(0.25f));
    const Vec2 axis = line.vertical ? Vec2(0, 1) : Vec2(1, 0);
    for (const Vec2 way : {-axis, axis}) {
        // The streaks follow the flash by 0.2 seconds. For a flat line centred on x 314 they start
        // at 160 and 468 and fly to -560 and 1188.
        add(line.streak, line.center + way * kStreakStart, line.delay + 0.2f, act::moveBy(0.45f, way * kStreakFlight));
    }
}

void DemoEffects::addDynamiteAni(Node* sprite) {
    burst(sprite->getPosition() + Vec2(0, 75), "effect/dynamite{:02}.webp", 13, kItemFrameTime);
    for (const bool vertical : {false, true}) {
        // The lines cross at a fixed point, not at the sprite. They start at 0.96 seconds, when 12
        // of the dynamite's 13 frames of 0.08 have passed.
        blastLine({"blockeffect/line_r00.webp", "blockeffect/line_r01.webp", {314, 685}, vertical, 0.96f});
    }
}

void DemoEffects::spark(Vec2 at) {
    // One step is a quarter turn with a slight change of size. The four steps below make a full
    // turn and end at normal size.
    const auto twist = [](float scale) {
        return act::together(act::rotateBy(kSparkStep, kQuarterTurn), act::scaleTo(kSparkStep, scale));
    };
    appear(*m_holder.add(makeSprite("effect/color00.webp"), at), kItemTravel,
           act::sequence(twist(1.05f), twist(1), twist(1.05f), twist(1)));
}

void DemoEffects::beam(Vec2 from, Vec2 to) {
    constexpr float kPictureLength = 76;
    const Vec2 span = to - from;
    const RefPtr<Sprite> ray = makeBurst(numberedFrames("effect/color{:02}.webp", 1, 4), kSparkStep, kItemTravel);
    // Division by toRadians(1) turns the angle into degrees. A target straight to the right gives
    // 180 + 180 = 360, no visible turn; one straight above gives 90 + 180 = 270, which points up
    // because rotation runs clockwise.
    ray->setRotation(std::atan2(span.y, -span.x) / toRadians(1) + 2 * kQuarterTurn);
    // Stretches the ray to the distance: a span of 152 gives a scale of 2. The left anchor keeps
    // its start at from while the other end reaches the target.
    ray->setScaleX(span.length() / kPictureLength);
    m_holder.add(anchored(ray, kAnchorLeft), from);
}

void DemoEffects::addColorItemAni(Node* sprite) {
    const Vec2 at = sprite->getPosition();
    // The eraser comes in from the upper right, shrinking from 1.5 to 0.5 with one full turn
    // backwards. It arrives after kItemTravel, the moment at which the sparks and beams begin.
    appear(*m_holder.add(scaled(makeSprite("common/item_eraser.webp"), 1.5f), at + Vec2(20, 70)), 0,
           act::together(act::scaleTo(kItemTravel, 0.5f), act::rotateBy(kItemTravel, -4 * kQuarterTurn),
                         act::moveTo(kItemTravel, at)));
    spark(at);
    for (const int cell : TutorialDemo::kErasedCells) {
        spark(TutorialDemo::cellCenter(cell));
        beam(at, TutorialDemo::cellCenter(cell));
    }
}

void DemoEffects::swell(Vec2 at, std::string_view frame, float delay) {
    // The four parts last 0.51 seconds together, after which appear removes the sprite.
    appear(*m_holder.add(makeSprite(frame), at), delay,
           act::sequence(act::scaleTo(0.15f, 2.75f), act::delay(0.01f), act::scaleTo(0.2f, 2.45f), act::delay(0.15f)));
}

// Ignores the node and plays at a fixed centre. The flat line comes first, then the vertical one;
// each blast starts 0.26 seconds after its jewel begins to swell, at 0.26 and at 0.7 + 0.26 =
// 0.96.
void DemoEffects::addSpecialBlockSwap(Node* /*sprite*/) {
    constexpr Vec2 kCenter{313, 684};
    swell(kCenter, "game/jewel_h_3.webp", 0);
    blastLine({"blockeffect/line_g02.webp", "blockeffect/line_g02.webp", kCenter, false, 0.26f});
    swell(kCenter, "game/jewel_v_1.webp", 0.7f);
    blastLine({"blockeffect/line_b02.webp", "blockeffect/line_b02.webp", kCenter, true, 0.96f});
}

}  // namespace orb
