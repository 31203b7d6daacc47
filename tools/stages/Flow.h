#pragma once

#include <optional>
#include <set>

#include "board/format/StageRecord.h"

// Where blocks go on the cells of a stage record, over pipes, exits and warps.
namespace orb::stages {

struct Spot {
    int key() const { return map * kBoardCells + pos.index(); }

    int map = 0;
    GridPos pos;
};

/// Where a mirror leaves the board.
inline bool isDoor(const CellData& cell) {
    return cell.bOutPut || cell.isContainMainKind(BlockKind::OutputDoor);
}

/// The cell that a block on the cell moves on to, if any.
inline std::optional<Spot> nextSpot(const StageRecord& stage, Spot spot) {
    const CellData* cell = stage.maps[spot.map].getCellData(spot.pos);
    if (cell->isExit()) return Spot{cell->warpOutMapIndex, cell->exitTarget()};
    const GridPos pos = getNextBlockPos(spot.pos, cell->flowDir);
    if (!pos.onBoard() || !stage.maps[spot.map].getCellData(pos)) return std::nullopt;
    return Spot{spot.map, pos};
}

/// Visits the cells along the flow from a cell on, until it ends, comes round, or the visit returns true. Returns
/// the last cell visited.
inline Spot followFlow(const StageRecord& stage, Spot from, const auto& visit) {
    std::set<int> seen;
    Spot last = from;
    for (std::optional<Spot> spot = from; spot && seen.insert(spot->key()).second; spot = nextSpot(stage, *spot)) {
        last = *spot;
        if (visit(*spot)) break;
    }
    return last;
}

}  // namespace orb::stages
