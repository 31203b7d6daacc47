/*
 * Finds the picture name of a block: a jewel's by an index into one flat table, another block's by
 * its kind.
 */
#include "board/view/JewelFrames.h"

#include "board/view/JewelSprites.h"

namespace orb {

std::string_view jewelFrameName(BlockColor color, SpecialKind special) {
    if (color == kColorBombColor) return g_jewelSpriteNames.back();
    const SpecialKind look = isSecondBlast(special) ? SpecialKind::Bomb : special;
    // With six colours to a kind, kind 2 and colour 3 give 2 * 6 + 3 = 15, game/jewel_v_3.webp.
    // Second blasts have no rows of their own, hence the mapping above.
    return g_jewelSpriteNames[static_cast<int>(look) * kJewelColorCount + color];
}

std::string_view blockFrameName(const BlockData& block) {
    if (block.isJewel()) return jewelFrameName(block.color, block.special);
    return block.kind == BlockKind::Mini ? "game/block_box0.webp" : "game/block_key.webp";
}

}  // namespace orb
