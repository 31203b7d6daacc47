/*
 * Keeps a map's blocks and tiles in step with the lists that point to them. A block is owned by
 * m_blocks, while the grid, the kind lists, the jobs and the movers hold bare pointers. Taking a
 * block away therefore has two stages: removeBlock clears its cell and counts it, and
 * removeBlockDataFromMap later drops the pointers and destroys it.
 */
#include "board/MapData.h"

#include <algorithm>
#include <bit>

#include "board/StageSolver.h"
#include "board/control/PlayServices.h"

namespace orb {
namespace {

int liveJewelCode(const BlockData& jewel, const ColorGenerator& colors) {
    // No code stands for a second blast. A bomb is the nearest, and takes nothing from the player.
    const SpecialKind special = isSecondBlast(jewel.special) ? SpecialKind::Bomb : jewel.special;
    return jewelCode(special, colors.getSlotOf(jewel.color));
}

// A blue stripe raises jewels[1] and jewels[6]. A color bomb has color 6, which is the stripes'
// index here, so it must be redirected to 8.
void countJewel(const BlockData& jewel, PlayCounters& counters) {
    if (isSecondBlast(jewel.special)) return;
    ++counters.jewels[jewel.color == kColorBombColor ? kColorBombJewelKind : jewel.color];
    if (isStripe(jewel.special)) ++counters.jewels[kStripeJewelKind];
    if (jewel.special == SpecialKind::Bomb) ++counters.jewels[kBombJewelKind];
}

// The job stays in its list with a null block, so a walk over that list keeps its place.
void forgetIn(auto& jobs, const BlockData& block) {
    for (auto& job : jobs) {
        if (job.block == &block) job.block = nullptr;
    }
}

}  // namespace

MapData::MapData(StageSolver& solver, const MapRecord& record) : m_solver(solver), m_record(record) {
    for (const CellData& cell : record.cells) {
        // Keeps a cell only if the lookup by position returns that same object. The addresses
        // belong to the parameter, so the lookup cannot use the copy in m_record.
        if (record.getCellData(cell.pos()) == &cell) m_cells.push_back({cell});
    }
    m_view = solver.services().createView(*this);
}

MapData::~MapData() = default;

bool MapData::isCurrent() const {
    return getIndex() == m_solver.getCurrentMapIndex();
}

MapRecord MapData::getLiveRecord() const {
    MapRecord record = m_record;
    for (CellData& cell : record.cells) {
        // Overwrites the recorded kinds first, then adds the block standing there now; each cell
        // needs its tile by this point.
        cell.block_kind = m_grid.tile(cell.pos())->getKindWord();
        if (const BlockData* block = m_grid.block(cell.pos())) {
            cell.addBlockKind(block->kind, block->isJewel() ? liveJewelCode(*block, m_solver.colors()) : 0);
        }
    }
    return record;
}

void MapData::setOrigin(Vec2 origin) {
    m_origin = origin;
    m_view->setMapBoardPos(origin);
}

const std::vector<TileData*>& MapData::getMissionTiles(KindSet kind) const {
    // Expects exactly one bit: Ice, 512, gives list 9, while 0 would give 32, past the end of the
    // array.
    return m_missionTiles[std::countr_zero(kind)];
}

int MapData::getKindCount(KindSet kind) const {
    if (kind == BlockKind::Mini) return static_cast<int>(m_minis.size());
    return static_cast<int>(kind == BlockKind::Mirror ? m_mirrors.size() : getMissionTiles(kind).size());
}

void MapData::playSound(std::string_view name) const {
    m_solver.services().playSound(name);
}

BlockData& MapData::addBlockDataToMap(GridPos pos, KindSet kind, BlockColor color, SpecialKind special) {
    if (special == SpecialKind::ColorBomb) color = kColorBombColor;
    // Each block has its own allocation, so pointers to it survive growth of m_blocks. Placing it
    // on the grid is left to the caller.
    BlockData& block =
        *m_blocks.emplace_back(std::make_unique<BlockData>(BlockData{pos, kind, color, special, pos.corner()}));
    if (kind == BlockKind::Mini) m_minis.push_back(&block);
    if (kind == BlockKind::Mirror) m_mirrors.push_back(&block);
    m_view->updateBlock(block);
    return block;
}

void MapData::changeBlockKind(BlockData& block, SpecialKind special) {
    block.special = special;
    m_view->updateBlock(block);
}

void MapData::removeBlock(const BlockData& block) {
    m_grid.vacate(block.pos);
    // Blocks lost on a map other than the current one leave the grid but do not count.
    if (!isCurrent()) return;
    PlayCounters& counters = m_solver.counters();
    if (block.isJewel()) return countJewel(block, counters);
    ++(block.kind == BlockKind::Mini ? counters.minis : counters.mirrors);
}

void MapData::removeBlockDataFromMap(BlockData& block) {
    // The cell may be empty or hold another block by now, which must stay.
    if (m_grid.block(block.pos) == &block) m_grid.vacate(block.pos);
    std::erase(m_minis, &block);
    std::erase(m_mirrors, &block);
    for (auto* jobs : {&m_removals, &m_secondRemovals, &m_outputRemovals}) forgetIn(*jobs, block);
    forgetIn(m_bonus.flights, block);
    std::erase_if(m_movers, [&](const MovingBlockData& mover) { return &mover.getBlock() == &block; });
    if (m_turn.pair.first == &block) m_turn.pair.first = nullptr;
    if (m_turn.pair.second == &block) m_turn.pair.second = nullptr;
    // These describe a board that is no more.
    setHintClose();
    m_legalSwaps.clear();
    m_hintChains.clear();

    m_view->removeBlock(block);
    // Moves the last block into the gap, so the order of m_blocks is not kept. The reference
    // dangles after the pop, so this has to come last.
    std::swap(*std::ranges::find(m_blocks, &block, &std::unique_ptr<BlockData>::get), m_blocks.back());
    m_blocks.pop_back();
}

void MapData::addMissionTileDataToMap(KindSet kinds, TileData& tile) {
    for (std::size_t bit = 0; bit < m_missionTiles.size(); ++bit) {
        // A tile with Wood and Ice, bits 6 and 9, joins both lists. Its address is stored, so it
        // must not move while listed.
        if (kinds >> bit & 1) m_missionTiles[bit].push_back(&tile);
    }
    if (kinds & BlockKind::Swamp) m_newestSwamp = &tile;
    if (kinds & BlockKind::Ice) m_newestIce = &tile;
}

void MapData::removeTile(TileData& tile, KindSet kinds, int damage) {
    // Only the kinds reported as lost leave their lists; a hit that takes none away changes no
    // list.
    const KindSet lost = tile.removeTile(kinds, damage);
    for (std::size_t bit = 0; bit < m_missionTiles.size(); ++bit) {
        if (lost >> bit & 1) std::erase(m_missionTiles[bit], &tile);
    }
    if ((lost & BlockKind::Swamp) && m_newestSwamp == &tile) m_newestSwamp = nullptr;
    if ((lost & BlockKind::Ice) && m_newestIce == &tile) m_newestIce = nullptr;
    m_view->updateTile(tile);
}

}  // namespace orb
