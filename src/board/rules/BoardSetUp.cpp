/*
 * Turns the stage's cells into a board ready for play. setBoard drops the old blocks, builds the
 * tiles and registers them in the grid, then deals the blocks, which setBlocks finds through that
 * grid. Cells with a fixed content are dealt first and jewels of any colour last. initGameBlocks
 * then looks for a possible move and deals again if there is none.
 */
#include <algorithm>

#include "board/MapData.h"
#include "board/MapView.h"
#include "board/StageSolver.h"
#include "board/control/DrawUntil.h"

namespace orb {
namespace {

/// After the first deal, if it has no move.
constexpr int kExtraDeals = 2;

/// The one block that a cell's word asks for, or 0.
KindSet blockKindOf(const CellData* cell) {
    // The order is a ranking: a word that holds several of these kinds gives a jewel before a mini
    // and a mini before a mirror.
    for (const KindSet kind : {BlockKind::Jewel, BlockKind::Mini, BlockKind::Mirror}) {
        if (cell && cell->isContainMainKind(kind)) return kind;
    }
    return 0;
}

}  // namespace

// The exit may lie on another map, so its map index is stored with it. A normal exit links
// whatever cell it points at, a warp just a cell marked as a warp entry. A target without a cell
// is ignored.
void MapData::linkEntry(const CellData& exit, int exitMapIndex) {
    const auto entry = std::ranges::find(m_cells, exit.exitTarget(), &CellData::pos);
    if (entry == m_cells.end()) return;
    if (exit.bNormalOut) {
        entry->normalIn = {exitMapIndex, exit.pos()};
    } else if (entry->bWarpIn) {
        entry->warpIn = {exitMapIndex, exit.pos()};
    }
}

void MapData::showAllMinis() {
    m_minisShown.assign(m_record.countCells(BlockKind::Mini), true);
}

bool MapData::setMapMiniOneInvisible() {
    // The last shown mini cannot be hidden: three shown can go down to one, and then this answers
    // false.
    if (std::ranges::count(m_minisShown, true) < 2) return false;
    const auto chosen =
        drawUntil(m_solver.random(), m_minisShown.size(), [this](int i) -> bool { return m_minisShown[i]; });
    if (chosen) m_minisShown[*chosen] = false;
    return chosen.has_value();
}

void MapData::setBoard() {
    stopGame();
    clearBlocks();
    setTiles();
    m_view->setBoard();
    setBlocks();
    initGameBlocks();
}

void MapData::setTiles() {
    m_missionTiles = {};
    m_newestSwamp = m_newestIce = nullptr;
    m_tiles.clear();
    // The grid and the mission lists are handed references to these tiles, so the vector must not
    // reallocate while it fills.
    m_tiles.reserve(m_cells.size());
    for (const GridPos pos : kRowsUpward) {
        const auto cell = std::ranges::find(m_cells, pos, &CellData::pos);
        if (cell == m_cells.end()) continue;
        TileData& tile = m_tiles.emplace_back(TileData{pos});
        tile.setTile(cell->block_kind);
        m_grid.setCell(*cell, tile);
        const bool door = cell->bOutPut || (tile.has(BlockKind::OutputDoor) && tile.has(kMissionTiles));
        addMissionTileDataToMap((tile.kinds & kMissionTiles) | (door ? BlockKind::OutputDoor : 0), tile);
    }
}

void MapData::clearBlocks() {
    while (!m_blocks.empty()) removeBlockDataFromMap(*m_blocks.back());
}

void MapData::setBlocks() {
    // The jewels of any colour come last, so that they can avoid making a line with the others.
    std::vector<std::pair<GridPos, SpecialKind>> anyColor;
    // Numbers the mini cells in scan order to index m_minisShown. It must advance for hidden minis
    // too, or later cells would read the wrong flag. A hidden mini's cell gets a jewel of any
    // colour.
    std::size_t miniSpot = 0;
    for (const GridPos pos : kRowsUpward) {
        const KindSet kind = blockKindOf(m_grid.cell(pos));
        if (kind == BlockKind::Jewel) {
            const int code = m_grid.cell(pos)->getBlockKIndSub(kind);
            const SpecialKind special = specialOfJewelCode(code);
            if (slotOfJewelCode(code) == kAnyColorSlot) {
                anyColor.emplace_back(pos, special);
            } else {
                const bool colorless = code == jewelCode(SpecialKind::ColorBomb);
                dealBlock(pos, kind, colorless ? kColorBombColor : drawSlotColor(slotOfJewelCode(code)), special);
            }
        } else if (kind == BlockKind::Mini) {
            if (miniSpot < m_minisShown.size() && m_minisShown[miniSpot]) {
                dealBlock(pos, kind, kNoBlockColor, SpecialKind::Mini);
            } else {
                anyColor.emplace_back(pos, SpecialKind::None);
            }
            ++miniSpot;
        } else if (kind == BlockKind::Mirror) {
            dealBlock(pos, kind, kNoBlockColor, SpecialKind::Mirror);
        }
    }
    // Each jewel is placed before the next colour is drawn, so the line check sees it.
    for (const auto& [pos, special] : anyColor) dealBlock(pos, BlockKind::Jewel, drawNoMatchColor(pos), special);
}

void MapData::dealBlock(GridPos pos, KindSet kind, BlockColor color, SpecialKind special) {
    m_grid.place(addBlockDataToMap(pos, kind, color, special));
}

BlockColor MapData::drawSlotColor(int slot) {
    const ColorGenerator& colors = m_solver.colors();
    const auto takesPart = [&](BlockColor color) { return colors.getWeight(color) != 0; };
    // A slot whose colour has weight 0 gets a random colour that has weight, or colour 0 if none
    // has.
    if (takesPart(colors.getSlotColor(slot))) return colors.getSlotColor(slot);
    return drawUntil(m_solver.random(), kJewelColorCount, takesPart).value_or(0);
}

BlockColor MapData::drawNoMatchColor(GridPos pos) {
    const ColorGenerator& colors = m_solver.colors();
    const auto fits = [&](BlockColor color) { return colors.getWeight(color) >= 1 && checkRandom(pos, color); };
    const std::optional<BlockColor> color = drawUntil(m_solver.random(), kJewelColorCount, fits);
    // If every colour with weight would make a line, the generator picks, without the line check.
    return color ? *color : colors.prepareGenBlockColor(m_solver.random());
}

// True if the colour makes no line of three here. Both sides count together: one match to the left
// and one to the right give 2, which is refused, while one to the left and one below pass.
bool MapData::checkRandom(GridPos pos, BlockColor color) const {
    return m_grid.runLength(pos, {-1, 0}, color) + m_grid.runLength(pos, {1, 0}, color) < 2 &&
           m_grid.runLength(pos, {0, -1}, color) + m_grid.runLength(pos, {0, 1}, color) < 2;
}

void MapData::initGameBlocks() {
    bool playable = checkCanSwaps();
    for (int deal = 0; !playable && deal < kExtraDeals; ++deal) {
        clearBlocks();
        setBlocks();
        // A shuffle is tried just on these extra deals, and just when the new deal has no move.
        playable = checkCanSwaps() || shuffleBlocks();
    }
    m_inputOpen = true;
}

}  // namespace orb
