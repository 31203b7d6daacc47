#pragma once

#include <array>
#include <vector>

#include "board/GridPos.h"
#include "board/format/KindWord.h"

namespace orb {

/// What lies under and over a cell's block. Every cell has one.
struct TileData {
    bool has(KindSet any) const { return kinds & any; }
    bool isBlockMovableInTile() const { return !has(kNoMoveTiles); }
    bool isBlockMatchableInTile() const { return !has(kNoMatchTiles); }
    bool isBlockInSteelInTile() const { return has(BlockKind::Cage); }

    /// The hits that a totem, crystal or wood still survives; 0 for any other kind.
    int hitPoints(KindSet kind) const { return CellBlockBitCalc::getBlockKIndSub(subValues, kind); }
    /// Takes the tile kinds and hit points of a cell's word.
    void setTile(KindWord word);
    /// Hits each of the kinds and returns those that went.
    KindSet removeTile(KindSet hit, int damage);
    KindWord getKindWord() const;

    GridPos pos;
    KindSet kinds = 0;
    /// The hit points left, as a kind word holds them.
    KindWord subValues = 0;
};

/// A jewel, a mini box or a mirror.
struct BlockData {
    bool isJewel() const { return kind == BlockKind::Jewel; }
    bool isColorBomb() const { return special == SpecialKind::ColorBomb; }
    /// Whether it counts for a jewel mission that asks for that kind.
    bool isOfJewelKind(JewelKind target) const;

    /// While it moves, the cell it is going to.
    GridPos pos;
    KindSet kind = BlockKind::Jewel;
    BlockColor color = 0;
    SpecialKind special = SpecialKind::None;
    /// Of its lower-left corner, in pixels of the map.
    Vec2 position;
    /// A mover of the refill holds it.
    bool moving = false;
    int stepsThisTurn = 0;
    bool bonusPicked = false;
};

enum ChainShape : unsigned {
    ChainShapeNone = 0,
    ChainShapeH3 = 1,
    ChainShapeH4 = 2,
    /// Also any merged match with a run of five or more.
    ChainShapeH5 = 4,
    ChainShapeV3 = 16,
    ChainShapeV4 = 32,
    ChainShapeV5 = 64,
    ChainShapeCross = 256,
};

/// One match.
struct ChainBlockData {
    bool contains(const BlockData* block) const;
    /// The highest jewel that is not a bomb, or null.
    BlockData* getNotBombBlockData() const;
    SpecialKind getSpecialMade() const;

    std::vector<BlockData*> blocks;
    ChainShape shape = ChainShapeNone;
    /// Where a special would be made.
    BlockData* mainBlock = nullptr;
};

struct SwapBlockData {
    bool holds(const BlockData* block) const { return block == first || block == second; }
    bool checkSameSwap(const SwapBlockData& other) const { return holds(other.first) && holds(other.second); }
    /// Two specials, or a colour bomb and any jewel.
    bool isCombination() const;

    BlockData* first = nullptr;
    BlockData* second = nullptr;
};

/// The blocks that light up for one legal swap; the last is null for a combination.
using HintChain = std::array<BlockData*, 3>;

}  // namespace orb
