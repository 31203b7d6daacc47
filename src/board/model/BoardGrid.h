#pragma once

#include <array>
#include <optional>
#include <utility>

#include "board/format/CellData.h"
#include "board/model/Pieces.h"

namespace orb {

/// The exit that feeds a cell.
struct CellLink {
    int mapIndex = 0;
    GridPos pos;
};

/// A cell in play: its record, and the links that the other cells' exits give it.
struct LinkedCell : CellData {
    bool isEntry() const { return normalIn || bWarpIn; }
    /// A normal exit outranks a warp. Nothing for a warp entry that no exit leads to.
    const std::optional<CellLink>& source() const { return normalIn ? normalIn : warpIn; }
    GridPos flowTarget() const { return getNextBlockPos(pos(), flowDir); }
    GridPos pointBehind() const { return getPreBlockPos(pos(), flowDir); }

    std::optional<CellLink> normalIn;
    std::optional<CellLink> warpIn;
};

/// What stands where on one map. It borrows its cells, tiles and blocks, and takes any position: off the board there is
/// nothing.
class BoardGrid {
public:
    const LinkedCell* cell(GridPos pos) const { return pos.onBoard() ? m_cells[pos.index()] : nullptr; }
    TileData* tile(GridPos pos) const { return pos.onBoard() ? m_tiles[pos.index()] : nullptr; }
    BlockData* block(GridPos pos) const { return pos.onBoard() ? m_blocks[pos.index()] : nullptr; }

    bool tileHas(GridPos pos, KindSet kinds) const { return tile(pos) && tile(pos)->has(kinds); }
    /// A cell that blocks can move into and out of.
    bool isOpen(GridPos pos) const { return tile(pos) && tile(pos)->isBlockMovableInTile(); }

    // Each of these gives the cell's block if it is of that sort, and otherwise null.
    BlockData* jewel(GridPos pos) const { return blockOf(pos, BlockKind::Jewel, 0); }
    BlockData* matchableJewel(GridPos pos) const { return blockOf(pos, BlockKind::Jewel, kNoMatchTiles); }
    BlockData* movableJewel(GridPos pos) const { return blockOf(pos, BlockKind::Jewel, kNoMoveTiles); }
    BlockData* movableBlock(GridPos pos) const {
        return blockOf(pos, BlockKind::Jewel | BlockKind::Mirror, kNoMoveTiles);
    }
    /// Movable and without a special.
    BlockData* plainJewel(GridPos pos) const {
        BlockData* found = movableJewel(pos);
        return found && found->special == SpecialKind::None ? found : nullptr;
    }

    /// The colour with which the cell can be part of a line, or kNoBlockColor.
    BlockColor matchColor(GridPos pos) const {
        const BlockData* found = matchableJewel(pos);
        return found && found->color != kColorBombColor ? found->color : kNoBlockColor;
    }
    /// How many cells after `from`, step by step, match that colour.
    int runLength(GridPos from, GridPos step, BlockColor color) const {
        int length = 0;
        for (GridPos pos = from + step; matchColor(pos) == color; pos = pos + step) ++length;
        return length;
    }

    void setCell(const LinkedCell& cell, TileData& tile) {
        m_cells[cell.pos().index()] = &cell;
        m_tiles[cell.pos().index()] = &tile;
    }
    /// The block's cell must be on the board.
    void place(BlockData& block) { m_blocks[block.pos.index()] = &block; }
    void vacate(GridPos pos) { m_blocks[pos.index()] = nullptr; }
    void swapBlocks(BlockData& a, BlockData& b) {
        std::swap(a.pos, b.pos);
        place(a);
        place(b);
    }

private:
    BlockData* blockOf(GridPos pos, KindSet kinds, KindSet notOnTiles) const {
        BlockData* found = block(pos);
        return found && (found->kind & kinds) && !m_tiles[pos.index()]->has(notOnTiles) ? found : nullptr;
    }

    std::array<const LinkedCell*, kBoardCells> m_cells{};
    std::array<TileData*, kBoardCells> m_tiles{};
    std::array<BlockData*, kBoardCells> m_blocks{};
};

}  // namespace orb
