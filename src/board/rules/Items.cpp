/*
 * Applies a player's item to a jewel and clears breakable tiles across the map. useitem opens a
 * turn, charges the item and queues removals with delays that let the item's animation play.
 */
#include "board/MapData.h"
#include "board/MapView.h"
#include "board/StageSolver.h"

namespace orb {
namespace {

constexpr int kTouchedJewelScore = 20;
constexpr float kHammerDelay = 0.35f;
constexpr float kDynamiteDelay = 0.76f;
constexpr float kEraserJewelDelay = 0.25f;
constexpr float kEraserColorDelay = 0.01f;

constexpr float kMapClearingDelay = 0.5f;
constexpr int kFatalDamage = 100;

}  // namespace

void MapData::useitem(ItemState item, GridPos target) {
    const BlockData* jewel = m_grid.jewel(target);
    // Returns before the item is charged, so a tap on a cell without a jewel costs nothing.
    if (!jewel || item == ItemState::Hand || item == ItemState::None) return;
    beginTurn(TurnState::Settle, false);
    m_solver.useItem(item);

    const bool grass = m_grid.tileHas(target, BlockKind::Grass);
    const auto removeTouched = [&](float delay) {
        sweepBlock({Removal::Direct, delay, false}, *jewel, kTouchedJewelScore);
    };
    if (item == ItemState::Touch) {
        playSound("SND_GAME_ITEM_HAMMER");
        removeTouched(kHammerDelay);
    } else if (item == ItemState::Rainbow) {
        playSound("SND_GAME_ITEM_DYNAMITE");
        // Row and column share one delay and one wave, so they act as a single blast; the wave
        // number moves on afterwards.
        sweepLine({Removal::Direct, kDynamiteDelay, grass}, target, SpecialKind::RowStripe);
        sweepLine({Removal::Direct, kDynamiteDelay, grass}, target, SpecialKind::ColumnStripe);
        ++m_turn.wave;
    } else {
        playSound("SND_GAME_SPECIAL_COPY");
        removeTouched(kEraserJewelDelay);
        addRemovingBlockDataSameColor({Removal::Blast, kEraserColorDelay, grass}, *jewel, *jewel);
    }
    m_view->addItemBlockRemoveAnimation(item, *jewel);
    m_solver.setNotUseItemState();
}

void MapData::removeAllTiles() {
    for (const TileData& tile : m_tiles) {
        if (tile.has(kBreakableTiles)) sweepTile({Removal::Direct, kMapClearingDelay, false}, tile.pos);
    }
}

void MapData::removeAllTilesEnd() {
    // The damage exceeds the hit points a tile is expected to have: 3 left minus 100 is below
    // zero, so the kind goes at once.
    for (TileData& tile : m_tiles) removeTile(tile, kBreakableTiles, kFatalDamage);
}

}  // namespace orb
