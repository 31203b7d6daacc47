#pragma once

#include "board/model/BoardGrid.h"

// Walks along and against the flow of a map. Each ends on a flow that runs in a circle.
namespace orb {

class MapData;

/// Whether the cell is one of the two diagonal neighbours ahead of `from` in its flow.
bool isForwardDiagonal(const CellData& from, GridPos cell);
/// Whether a block on the cell has nowhere to move on: every cell ahead of it is taken.
bool isDirLockedNoBlank(const BoardGrid& grid, GridPos pos);
/// Whether a generator lies ahead of the cell.
bool isDirGenTile(const BoardGrid& grid, GridPos pos);
/// Whether a block will still reach the empty cell along the cells that feed it, or else diagonally.
bool isFillLinePossible(const MapData& map, GridPos pos, bool straightOnly);

}  // namespace orb
