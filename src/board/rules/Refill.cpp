#include "board/MapData.h"
#include "board/MapView.h"
#include "board/StageSolver.h"
#include "board/search/Flow.h"

namespace orb {
namespace {

constexpr float kStepSeconds = 0.08f;
/// Before a new block comes into view.
constexpr float kEntryDelay = 0.11f;
/// With too few colours, new jewels can go on matching for ever. From here on the generators rest until the next turn.
constexpr int kEndlessCombo = 500;

/// Only a flow that runs in a circle would carry a block further than there are cells; there it stops until next turn.
bool canSetOff(const BlockData& block) {
    return !block.moving && block.stepsThisTurn < kBoardCells;
}

}  // namespace

void MapData::fillBlocks() {
    // The scan sees the grid as it was: a block that sets off keeps its old entry until the end.
    m_filling = true;
    for (const GridPos pos : kColumnsRightward) {
        if (!m_grid.block(pos) && m_grid.isOpen(pos)) getPullBlockDataAndPush(pos);
    }
    m_filling = false;
    for (const auto& [block, source] : m_newMoves) {
        if (m_grid.block(source) == block) m_grid.vacate(source);
    }
    for (const auto& [block, source] : m_newMoves) m_grid.place(*block);
    m_newMoves.clear();
}

/// Fills the cell, then the cell that its new block has left, and so on.
void MapData::getPullBlockDataAndPush(GridPos pos) {
    while (pos != kNoCell) pos = fillCell(*m_grid.cell(pos));
}

/// Returns the cell of this map that the block comes from, or kNoCell.
GridPos MapData::fillCell(const LinkedCell& cell) {
    if (cell.bGenTile) {
        if (m_solver.counters().combo >= kEndlessCombo) return kNoCell;
        enterFromBehind(cell, {.color = m_solver.getAndRemoveGenBlockColor()});
        return kNoCell;
    }
    BlockData* block = nullptr;
    if (!cell.isEntry()) {
        block = findSideFeeder(cell.pos());
    } else if (!cell.source()) {
        return kNoCell;
    } else {
        MapData& sourceMap = *m_solver.getStage().getMapData(cell.source()->mapIndex);
        if (BlockData* linked = sourceMap.m_grid.movableBlock(cell.source()->pos)) {
            return pullThroughLink(cell, sourceMap, *linked);
        }
    }
    if (!block) block = findDiagonalFeeder(cell);
    if (!block || !canSetOff(*block)) return kNoCell;
    return startMove({*block, cell.pos().corner(), getStepDuration()}, cell.pos());
}

BlockData* MapData::findSideFeeder(GridPos pos) const {
    for (const GridPos side : kSideOffsets) {
        const LinkedCell* feeder = m_grid.cell(pos + side);
        if (!feeder || feeder->flowTarget() != pos || feeder->isExit()) continue;
        if (BlockData* block = m_grid.movableBlock(pos + side)) return block;
    }
    return nullptr;
}

/// Only for a cell that its own line will not fill, and only a block that cannot go straight on.
BlockData* MapData::findDiagonalFeeder(const LinkedCell& cell) const {
    for (const GridPos diagonal : kDiagonalOffsets) {
        const GridPos pos = cell.pos() + diagonal;
        BlockData* block = m_grid.movableBlock(pos);
        if (!block || !isForwardDiagonal(*m_grid.cell(pos), cell.pos())) continue;
        if ((m_grid.cell(pos)->isExit() && !cell.isEntry()) || !isDirLockedNoBlank(m_grid, pos)) continue;
        return isFillLinePossible(*this, cell.pos(), true) ? nullptr : block;
    }
    return nullptr;
}

GridPos MapData::pullThroughLink(const LinkedCell& entry, MapData& sourceMap, BlockData& block) {
    const bool ownMap = &sourceMap == this;
    if (ownMap ? !canSetOff(block) : sourceMap.m_filling) return kNoCell;
    playSound(entry.normalIn ? "SND_GAME_NORMALOUT" : "SND_GAME_WARPOUT");
    if (ownMap) {
        const Vec2 beyondExit = m_grid.cell(block.pos)->flowTarget().corner();
        return startMove({block, beyondExit, entry.pointBehind().corner(), entry.pos().corner(), getStepDuration()},
                         entry.pos());
    }
    enterFromBehind(entry, block);
    sourceMap.pullProcess(block);
    return kNoCell;
}

/// A new block like the model slides into the cell from the point behind it.
void MapData::enterFromBehind(const LinkedCell& cell, const BlockData& model) {
    BlockData& block = addBlockDataToMap(cell.pointBehind(), model.kind, model.color, model.special);
    startMove({block, cell.pos().corner(), getStepDuration(), isCurrent() ? kEntryDelay : 0}, cell.pos());
}

/// Gives a block up to another map, and refills at once.
void MapData::pullProcess(BlockData& block) {
    const GridPos exit = block.pos;
    removeBlockDataFromMap(block);
    // Nothing else refills a map that is not being played, so an exit left empty would stay so for good.
    for (bool moved = true; moved && !m_grid.block(exit);) {
        fillBlocks();
        moved = !m_movers.empty();
        fillBlocksAnimation(0);
    }
}

/// Returns the cell that the block leaves.
GridPos MapData::startMove(const MovingBlockData& mover, GridPos target) {
    BlockData& block = mover.getBlock();
    block.moving = true;
    ++block.stepsThisTurn;
    m_movers.push_back(mover);
    return m_newMoves.emplace_back(&block, std::exchange(block.pos, target)).second;
}

float MapData::getStepDuration() const {
    return isCurrent() ? kStepSeconds : 0;
}

/// False on arrival.
bool MapData::stepMover(MovingBlockData& mover, float dt) {
    const MovingBlockData::Step step = mover.moveBlock(dt);
    if (step == MovingBlockData::Step::SetOff) m_view->stopBlockActions(mover.getBlock());
    m_view->placeBlock(mover.getBlock());
    return step != MovingBlockData::Step::Arrived;
}

/// True while a block moves; one that still waits to enter does not count.
bool MapData::fillBlocksAnimation(float dt) {
    bool moving = false;
    stepJobs(m_movers, [&](MovingBlockData& mover) {
        if (!stepMover(mover, dt)) {
            finishMove(mover);
            return false;
        }
        moving |= !mover.isWaiting();
        return true;
    });
    return moving;
}

void MapData::finishMove(const MovingBlockData& mover) {
    BlockData& block = mover.getBlock();
    block.moving = false;
    const bool lands = isCurrent() && isDirLockedNoBlank(m_grid, block.pos);
    if (lands || !isCurrent()) {
        block.position = mover.getTarget();
        m_view->placeBlock(block);
    }
    if (!lands) return;
    m_view->landBlock(block, mover.getDirection());
    playSound("SND_GAME_BLOCK_MOVEEND");
}

/// Sets every block squarely on its cell.
void MapData::blockMovingEnd() {
    for (const auto& block : m_blocks) {
        if (block->position == block->pos.corner()) continue;
        block->position = block->pos.corner();
        m_view->stopBlockActions(*block);
        m_view->placeBlock(*block);
    }
}

}  // namespace orb
