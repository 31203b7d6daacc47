/*
 * Keeps the sprites of a tile's coverings in step with the tile and plays the effects of their
 * spreading and breaking. Each covering has one slot in m_tiles, found through spriteOf, which is
 * null while no sprite exists. updateTile alone creates and removes these sprites; growTile and
 * startRemoveTileAni only change how an existing one shows, so updateTile has to come first.
 */
#include <fmt/core.h>

#include <algorithm>
#include <bit>

#include "board/view/GameMapBoard.h"
#include "kit/effects/Motions.h"
#include "kit/widgets/Builders.h"

namespace orb {
namespace {

constexpr float kGrassLabelScale = 0.4057971f;
constexpr float kTileLabelScale = 0.3913043f;

SpriteFrameList breakingFrames(KindSet kind) {
    switch (kind) {
        case BlockKind::Totem: return numberedFrames("effect/totem{:02}.webp", 0, 12);
        case BlockKind::Wood: return numberedFrames("effect/wood{:02}.webp", 0, 11);
        case BlockKind::Swamp: return numberedFrames("effect/lava_end{:02}.webp", 0, 12);
        // Kinds without a picture series of their own break like crystal. A cage does not come
        // here, as breakLock handles it.
        default: return numberedFrames("effect/crystal{:02}.webp", 0, 12);
    }
}

}  // namespace

// The kind must be exactly one bit, whose number is the index: 0b1000 gives slot 3. The result is
// a reference to the slot, so that updateTile can fill or clear it.
Sprite*& GameMapBoard::spriteOf(const TileData& tile, KindSet kind) {
    return m_tiles[tile.pos.index()][std::countr_zero(kind)];
}

void GameMapBoard::updateTile(const TileData& tile) {
    struct Look {
        KindSet kind;
        BoardLayer layer;
        /// Numbered by hit points, if there are several.
        std::string_view frame;
        int lastFrame = 0;
    };
    static constexpr std::array<Look, 8> kLooks{{
        {BlockKind::Crystal, CrystalLayer, "game/block_crystal_{}.webp", 3},
        {BlockKind::Cage, CageLayer, "game/block_cage.webp"},
        {BlockKind::Totem, TotemLayer, "game/block_totem_{}.webp", 3},
        {BlockKind::Grass, GroundLayer, "game/block_gold.webp"},
        {BlockKind::Ice, GroundLayer, "game/block_ice.webp"},
        {BlockKind::Wood, GroundLayer, "game/block_wood{}.webp", 2},
        {BlockKind::Swamp, SwampLayer, "game/block_lava1.webp"},
        {BlockKind::Lava, SwampLayer, "game/block_lava0.webp"},
    }};
    // Safe to repeat for an unchanged tile: an existing sprite is kept and only gets its frame
    // again.
    for (const Look& look : kLooks) {
        Sprite*& sprite = spriteOf(tile, look.kind);
        if (tile.has(look.kind)) {
            if (!sprite) sprite = m_layers[look.layer]->add(Sprite::create(), tile.pos.center());
            sprite->setSpriteFrame(
                fmt::format(fmt::runtime(look.frame), std::min(tile.hitPoints(look.kind), look.lastFrame)));
        } else if (sprite) {
            // The slot is cleared along with the sprite, so that no pointer to a removed sprite
            // stays behind.
            std::exchange(sprite, nullptr)->removeFromParent();
        }
    }
}

// The tile must already have a sprite for this kind. At a share of 0.5 ice has an opacity of 127,
// while other kinds stay at 0 until the share is exactly 1.
void GameMapBoard::growTile(const TileData& tile, KindSet kind, float share) {
    // Ice fades in; grass and swamp wait behind their start effect.
    const float opacity = kind == BlockKind::Ice || share == 1 ? share : 0;
    spriteOf(tile, kind)->setOpacity(static_cast<std::uint8_t>(kOpaque * opacity));
}

void GameMapBoard::startCloneTileAni(const TileData& tile, KindSet kind, int score) {
    const Vec2 center = tile.pos.center();
    addScoreLabel(score, "fonts/num1.fnt", kGrassLabelScale, center + Vec2(0, 6));
    if (kind == BlockKind::Grass) {
        // The burst goes into the tile's own layer, not among the effects, so it moves with the
        // map and is cut by the outline.
        m_layers[GroundLayer]->add(makeBurst(numberedFrames("effect/goldtile{:02}.webp", 0, 6), kBurstFrameTime),
                                   center);
    } else if (kind == BlockKind::Swamp) {
        m_layers[SwampLayer]->add(makeBurst(numberedFrames("effect/lava_start{:02}.webp", 0, 7), kBurstFrameTime),
                                  center);
    }
}

void GameMapBoard::startRemoveTileAni(const RemovingTileBlockData& job) {
    const Vec2 center = job.pos.center();
    if (Sprite* sprite = spriteOf(*job.tile, job.hitKind)) {
        // The sprite is only hidden when no hit points remain; its slot stays filled until
        // updateTile clears it. The burst plays for hits that leave some points as well.
        sprite->setVisible(job.tile->hitPoints(job.hitKind) > 0);
        if (job.hitKind == BlockKind::Cage) {
            breakLock(center);
        } else {
            m_effects->add(makeBurst(breakingFrames(job.hitKind), kBurstFrameTime), center);
        }
    }
    addScoreLabel(job.tileScore, "fonts/num1.fnt", kTileLabelScale, center + Vec2(0, 4));
}

// The halves swell, pause, shrink back and then fly 25 pixels apart while fading, 0.48 seconds in
// all.
void GameMapBoard::breakLock(Vec2 center) {
    for (const bool upper : {true, false}) {
        ActionPtr flyOff =
            act::together(act::moveBy(0.18f, {0, upper ? 25 : -25}, ease::sineOut), act::fadeTo(0.18f, kFaint));
        Sprite* half = addEffect(upper ? "effect/lock01.webp" : "effect/lock00.webp", center, 0,
                                 act::sequence(act::scaleTo(0.15f, Vec2(1.08f, 1.15f)), act::delay(0.05f),
                                               act::scaleTo(0.1f, 1), std::move(flyOff)));
        // Each half is anchored at the edge where they meet, so the seam stays at the centre while
        // they swell.
        half->setAnchorPoint({0.5f, upper ? 0 : 1});
    }
}

}  // namespace orb
