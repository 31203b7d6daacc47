#pragma once

#include "board/model/Jobs.h"

namespace orb {

/// Everything a map shows. The rules only tell; they never ask. This base shows nothing, and GameMapBoard is the real
/// one.
class MapView {
public:
    virtual ~MapView() = default;

    /// Drops all that was shown, and draws the outline, pipes, doors and tiles. There are no blocks yet.
    virtual void setBoard() {}
    virtual void setMapBoardPos(Vec2 /*origin*/) {}
    virtual void showShuffleSign(bool /*shown*/) {}
    /// One step of the idle board.
    virtual void stepBlockFlow(float /*dt*/) {}
    virtual void endBlockFlow() {}

    /// Its kinds or hit points have changed.
    virtual void updateTile(const TileData&) {}
    /// Grass, swamp or ice on its way from hidden (0) to whole (1).
    virtual void growTile(const TileData&, KindSet /*kind*/, float /*share*/) {}
    virtual void startCloneTileAni(const TileData&, KindSet /*kind*/, int /*score*/) {}

    /// The block is new, or has become a special.
    virtual void updateBlock(const BlockData&) {}
    virtual void removeBlock(const BlockData&) {}
    /// Its position has changed.
    virtual void placeBlock(const BlockData&) {}
    /// It starts to move, perhaps in the middle of a landing.
    virtual void stopBlockActions(const BlockData&) {}
    virtual void landBlock(const BlockData&, FlowDir) {}
    virtual void setBlockScale(const BlockData&, float /*scale*/) {}
    virtual void setBlockOpacity(const BlockData&, float /*share*/) {}
    virtual void setHint(const BlockData&, bool /*on*/) {}
    virtual void setSecondBomb(const BlockData&) {}

    // Effects that run their course on their own.
    virtual void startRemoveBlockAni(const RemovingTileBlockData&) {}
    virtual void startRemoveTileAni(const RemovingTileBlockData&) {}
    virtual void gatherIntoSpecial(const AddingBlockData&) {}
    virtual void showStripeSweep(const BlockData& /*stripe*/) {}
    /// A row in the moved jewel's colour, then a column in the other's; three of each if `wide`.
    virtual void showCrossSweep(const BlockData& /*moved*/, const BlockData& /*other*/, bool /*wide*/) {}
    virtual void showColorBeam(GridPos /*from*/, GridPos /*to*/, float /*delay*/) {}
    virtual void addItemBlockRemoveAnimation(ItemState, const BlockData&) {}
    virtual void showBonusFlight(const BonusFlight&) {}
};

}  // namespace orb
