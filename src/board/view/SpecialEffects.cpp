/*
 * Plays the effects of stripes, combined stripes, colour beams and items as timed sprites in the
 * effects node. Each show method lays out its whole timeline at once by giving every part its own
 * delay, and nothing is updated afterwards. Stripes, their combinations and the Rainbow item share
 * addLineSweep, which places its pictures through addEffect; sounds wait on an empty node in
 * playSoundLater. The effects node is clipped to the board, so sweeps may run out past its edge.
 */
#include <fmt/core.h>

#include <cmath>

#include "board/MapData.h"
#include "board/StageSolver.h"
#include "board/control/PlayServices.h"
#include "board/view/GameMapBoard.h"
#include "board/view/JewelFrames.h"
#include "kit/effects/Motions.h"
#include "kit/widgets/Builders.h"

// The times here keep in step with the delays of the removal jobs that the same blast makes.
namespace orb {
namespace {

/// A combined stripe swells for this long before it fires.
constexpr float kSwellSeconds = 0.26f;
constexpr float kFlashSeconds = 0.25f;
constexpr float kBeamAfterFlash = 0.2f;
constexpr float kBeamSeconds = 0.45f;
/// From the cell's centre to that of a beam at its start.
constexpr float kBeamOffset = 154;

constexpr float kColorBeamFrameTime = 0.075f;
constexpr float kColorBeamLength = 76;
constexpr float kItemFrameTime = 0.08f;

// The values are the numbers in the picture names, so their order matters.
enum class SweepPicture { Flash, Beam, Wide };

// Colour 2 with Beam gives blockeffect/line_r01.webp. A colour beyond the six jewel colours is
// capped to the last letter.
std::string sweepFrameName(BlockColor color, SweepPicture picture) {
    constexpr std::string_view kColorLetters = "ybrgov";
    return fmt::format("blockeffect/line_{}{:02}.webp", kColorLetters[std::min(color, kJewelColorCount - 1)],
                       static_cast<int>(picture));
}

// Both forms last 0.51 seconds, which is kSwellSeconds plus kFlashSeconds, so the jewel goes just
// as its flash ends. The narrow one is back at its own size after 0.26 seconds, when the flash
// begins.
ActionPtr swell(bool wide) {
    return act::sequence(act::scaleTo(0.15f, wide ? 2.75f : 1.25f), act::delay(0.01f),
                         wide ? act::scaleTo(0.2f, 2.45f) : act::scaleTo(0.1f, 1), act::delay(wide ? 0.15f : 0.25f));
}

// Two quarter turns, done twice, make one full turn in 0.3 seconds.
ActionPtr twinkle() {
    const auto quarterTurn = [](float scale) {
        return act::together(act::scaleTo(kColorBeamFrameTime, scale), act::rotateBy(kColorBeamFrameTime, 90));
    };
    return act::repeat(act::sequence(quarterTurn(1.05f), quarterTurn(1)), 2);
}

}  // namespace

Sprite* GameMapBoard::addEffect(std::string_view frame, Vec2 position, float delay, ActionPtr action) {
    Sprite* sprite = m_effects->add(makeSprite(frame), position);
    // Without a delay the sprite shows at once instead of waiting for its first action. The
    // returned pointer is for setting up straight away, since the sprite removes itself at the
    // end.
    sprite->setVisible(delay == 0);
    sprite->runAction(act::sequence(act::delay(delay), act::show(), std::move(action), act::removeSelf()));
    return sprite;
}

// Only the view of the name is kept until the sound plays, so the characters must outlive the
// delay, as string literals do.
void GameMapBoard::playSoundLater(std::string_view name, float delay) {
    PlayServices& services = m_map.solver().services();
    m_effects->add(Node::create())
        ->runAction(act::sequence(act::delay(delay), act::call([&services, name] { services.playSound(name); }),
                                  act::removeSelf()));
}

// The source gives only the colour; the place comes from `through`. A wide sweep uses the same
// picture for flash and beams. Any kind but RowStripe is drawn as a column, by turning the row's
// pictures.
void GameMapBoard::addLineSweep(const BlockData& source, GridPos through, SpecialKind stripe, bool wide, float flashAt,
                                float beamAt) {
    const bool row = stripe == SpecialKind::RowStripe;
    const auto add = [&](SweepPicture picture, Vec2 position, float delay, ActionPtr action) {
        addEffect(sweepFrameName(source.color, wide ? SweepPicture::Wide : picture), position, delay, std::move(action))
            ->setRotation(row ? 0 : 90);
    };
    add(SweepPicture::Flash, through.center(), flashAt, act::delay(kFlashSeconds));
    for (const int side : {-1, 1}) {
        const Vec2 outward = row ? Vec2(side, 0) : Vec2(0, side);
        // Each beam travels a whole board length, so its centre passes the edge from whichever
        // cell it starts.
        add(SweepPicture::Beam, through.center() + outward * kBeamOffset, beamAt,
            act::moveBy(kBeamSeconds, outward * kBoardPixels));
    }
}

void GameMapBoard::showStripeSweep(const BlockData& stripe) {
    playSoundLater("SND_GAME_SPECIAL_STRIPE", kFlashSeconds);
    // A copy of the jewel stands in its cell for as long as the flash lasts.
    addEffect(blockFrameName(stripe), stripe.pos.center(), 0, act::delay(kFlashSeconds));
    addLineSweep(stripe, stripe.pos, stripe.special, false, 0, kBeamAfterFlash);
}

// Both sweeps cross at the moved jewel's cell, and the moved one takes the row whatever its own
// stripe is. The second starts later: when narrow it swells at 0.5, flashes at 0.76 and sends its
// beams at 0.96 seconds; when wide these are 0.7, 0.96 and 1.16, with its sound at 1.22.
void GameMapBoard::showCrossSweep(const BlockData& moved, const BlockData& other, bool wide) {
    const auto fire = [&](const BlockData& jewel, SpecialKind stripe, float start, float soundAt) {
        const float flashAt = start + kSwellSeconds;
        playSoundLater(wide ? "SND_GAME_SPECIAL_STRIPE_BOMB" : "SND_GAME_SPECIAL_STRIPE", flashAt + soundAt);
        addEffect(jewelFrameName(jewel.color, stripe), moved.pos.center(), start, swell(wide));
        addLineSweep(jewel, moved.pos, stripe, wide, flashAt, flashAt + kBeamAfterFlash);
    };
    fire(moved, SpecialKind::RowStripe, 0, 0);
    fire(other, SpecialKind::ColumnStripe, wide ? 0.7f : 0.5f, wide ? kSwellSeconds : 0);
}

void GameMapBoard::showColorBeam(GridPos from, GridPos to, float delay) {
    for (const GridPos end : {from, to}) addEffect("effect/color00.webp", end.center(), delay, twinkle());
    const Vec2 span = to.center() - from.center();
    Sprite* beam = m_effects->add(makeBurst(numberedFrames("effect/color{:02}.webp", 1, 4), kColorBeamFrameTime, delay),
                                  from.center());
    // Anchored at the middle of its starting edge, the beam turns and stretches about `from`. A
    // span of {76, 76} gives a rotation of -45 degrees and a scale of about 1.41.
    beam->setAnchorPoint({0, 0.5f});
    beam->setRotation(-std::atan2(span.y, span.x) / toRadians(1));
    beam->setScaleX(span.length() / kColorBeamLength);
}

void GameMapBoard::addItemBlockRemoveAnimation(ItemState item, const BlockData& jewel) {
    const Vec2 center = jewel.pos.center();
    if (item == ItemState::Touch) {
        m_effects->add(makeBurst(numberedFrames("effect/hammer{:02}.webp", 0, 4), kItemFrameTime),
                       center + Vec2(0, -85));
        // The blast waits five frame times, 5 * 0.08 = 0.4 seconds, for the hammer.
        m_effects->add(makeBurst(numberedFrames("blockeffect/bomb{:02}.webp", 0, 14), kItemFrameTime, 0.4f), center);
    } else if (item == ItemState::Rainbow) {
        m_effects->add(makeBurst(numberedFrames("effect/dynamite{:02}.webp", 0, 12), kItemFrameTime),
                       center + Vec2(0, 75));
        for (const SpecialKind stripe : {SpecialKind::RowStripe, SpecialKind::ColumnStripe}) {
            // Row and column fire together after twelve frame times, and the beams follow the
            // flash by only 0.05 seconds. Other items show nothing here.
            addLineSweep(jewel, jewel.pos, stripe, false, 0.96f, 1.01f);
        }
    }
}

}  // namespace orb
