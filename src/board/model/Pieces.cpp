/*
 * Translates between kind words and live tiles, and answers questions about blocks, matches and
 * swaps. A tile keeps its kinds apart from its hit points: setTile splits a word, removeTile wears
 * the tile down, and getKindWord joins both again.
 */
#include "board/model/Pieces.h"

#include <algorithm>

namespace orb {

void TileData::setTile(KindWord word) {
    CellBlockBitCalc::removeBlockKind(word, kBlockKinds);
    kinds = CellBlockBitCalc::getBlockKindMain(word);
    subValues = word;
}

// Crystal, totem and wood survive while the result is not negative: with 1 point left, damage 1
// leaves 0 and the kind stays, and the next hit gives -1 and removes it. Other kinds go at the
// first hit.
KindSet TileData::removeTile(KindSet hit, int damage) {
    KindSet lost = kinds & hit;
    for (const KindSet kind : {BlockKind::Crystal, BlockKind::Totem, BlockKind::Wood}) {
        if (!(lost & kind)) continue;
        const int left = hitPoints(kind) - damage;
        CellBlockBitCalc::addBlockKind(subValues, kind, std::max(left, 0));
        if (left >= 0) lost &= ~kind;
    }
    kinds &= ~lost;
    return lost;
}

KindWord TileData::getKindWord() const {
    KindWord word = 0;
    CellBlockBitCalc::addBlockKind(word, kinds);
    for (const KindSet kind : {BlockKind::Crystal, BlockKind::Totem, BlockKind::Wood}) {
        if (has(kind)) CellBlockBitCalc::addBlockKind(word, kind, hitPoints(kind));
    }
    return word;
}

bool BlockData::isOfJewelKind(JewelKind target) const {
    switch (target) {
        case kStripeJewelKind: return isStripe(special);
        case kBombJewelKind: return special == SpecialKind::Bomb;
        case kColorBombJewelKind: return isColorBomb();
        default: return color == target;
    }
}

bool ChainBlockData::contains(const BlockData* block) const {
    return std::ranges::find(blocks, block) != blocks.end();
}

BlockData* ChainBlockData::getNotBombBlockData() const {
    BlockData* highest = nullptr;
    for (BlockData* block : blocks) {
        // The strict comparison keeps the earlier block when two are equally high.
        if (block->special != SpecialKind::Bomb && (!highest || block->pos.y > highest->pos.y)) highest = block;
    }
    return highest;
}

SpecialKind ChainBlockData::getSpecialMade() const {
    switch (shape) {
        case ChainShapeH5:
        case ChainShapeV5: return SpecialKind::ColorBomb;
        case ChainShapeCross: return SpecialKind::Bomb;
        // The stripe runs across the match: four in a row make a column stripe.
        case ChainShapeH4: return SpecialKind::ColumnStripe;
        case ChainShapeV4: return SpecialKind::RowStripe;
        default: return SpecialKind::None;
    }
}

bool SwapBlockData::isCombination() const {
    if (!first->isJewel() || !second->isJewel()) return false;
    return first->isColorBomb() || second->isColorBomb() ||
           (first->special != SpecialKind::None && second->special != SpecialKind::None);
}

}  // namespace orb
