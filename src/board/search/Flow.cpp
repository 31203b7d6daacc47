/*
 * Answers how blocks can travel by following the flow from cell to cell. Two walks go forward and
 * stop after kBoardCells steps at the latest. LineTest goes backward from a cell in search of a
 * supply, and marks the cells it has tried so that a circle ends. All of them only read the grid.
 */
#include "board/search/Flow.h"

#include <bitset>
#include <cstdlib>

#include "board/MapData.h"
#include "board/StageSolver.h"

namespace orb {
namespace {

class LineTest {
public:
    LineTest(const MapData& map, bool straightOnly) : m_map(map), m_grid(map.grid()), m_straightOnly(straightOnly) {}

    bool canFill(GridPos pos) {
        const LinkedCell* cell = m_grid.cell(pos);
        // A cell tried before counts as no supply: it has failed already, or is still being worked
        // out further up the recursion.
        if (!cell || m_visited[pos.index()]) return false;
        m_visited.set(pos.index());
        if (cell->bGenTile) return true;
        if (cell->isEntry()) return canFillEntry(*cell);
        for (const GridPos side : kSideOffsets) {
            const LinkedCell* feeder = m_grid.cell(pos + side);
            // The feeder must not be the cell that this one flows into, or two cells facing each
            // other would feed one another.
            if (feeder && feeder->flowTarget() == pos && feeder->pos() != cell->flowTarget() && supplies(pos + side)) {
                return true;
            }
        }
        if (m_straightOnly) return false;
        for (const GridPos diagonal : kDiagonalOffsets) {
            const LinkedCell* feeder = m_grid.cell(pos + diagonal);
            if (feeder && isForwardDiagonal(*feeder, pos) && supplies(pos + diagonal)) return true;
        }
        return false;
    }

private:
    bool supplies(GridPos pos) { return m_grid.isOpen(pos) && (m_grid.movableBlock(pos) || canFill(pos)); }

    bool canFillEntry(const LinkedCell& entry) {
        if (!entry.source()) return false;
        const auto [mapIndex, pos] = *entry.source();
        const bool ownMap = mapIndex == m_map.getIndex();
        if (entry.normalIn && !ownMap) return true;
        const BoardGrid& grid = m_map.solver().getStage().getMapData(mapIndex)->grid();
        // m_visited covers one board only, so the search does not recurse into another map: an
        // open, empty source there counts as a supply.
        if (grid.block(pos)) return grid.movableBlock(pos);
        return grid.isOpen(pos) && (!ownMap || canFill(pos));
    }

    const MapData& m_map;
    const BoardGrid& m_grid;
    bool m_straightOnly;
    std::bitset<kBoardCells> m_visited;
};

}  // namespace

bool isForwardDiagonal(const CellData& from, GridPos cell) {
    const GridPos offset = cell - from.pos();
    const GridPos flow = offsetOf(from.flowDir);
    // The product is positive if the offset points along the flow. For flow (0, -1), offset (1,
    // -1) gives 1 and counts, while (1, 1) gives -1 and does not.
    return std::abs(offset.x) == 1 && std::abs(offset.y) == 1 && offset.x * flow.x + offset.y * flow.y > 0;
}

bool isDirLockedNoBlank(const BoardGrid& grid, GridPos pos) {
    if (!grid.cell(pos)) return false;
    for (int steps = 0; steps < kBoardCells; ++steps) {
        pos = grid.cell(pos)->flowTarget();
        if (!grid.isOpen(pos)) return true;
        if (!grid.block(pos)) return false;
    }
    // Reached when every step met a taken cell, as in a full circle.
    return true;
}

bool isDirGenTile(const BoardGrid& grid, GridPos pos) {
    const LinkedCell* cell = grid.cell(pos);
    for (int steps = 0; cell && steps < kBoardCells; ++steps) {
        cell = grid.cell(cell->flowTarget());
        if (cell && cell->bGenTile) return true;
    }
    return false;
}

bool isFillLinePossible(const MapData& map, GridPos pos, bool straightOnly) {
    return LineTest(map, straightOnly).canFill(pos);
}

}  // namespace orb
