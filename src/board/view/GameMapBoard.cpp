/*
 * Builds the node tree of one map's board and turns touches on it into swaps or item uses. The
 * constructor makes the lasting containers once; setBoard empties them and fills them again from
 * the map's pipes, cells and tiles, so it can be called repeatedly. A touch enters at
 * OnClick_board_back, which keeps the pressed cell in m_touched. From there a drag goes to dragTo
 * and a release with an aimed item to applyItem, and the map or its solver carries out the result.
 */
#include "board/view/GameMapBoard.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "board/MapData.h"
#include "board/StageSolver.h"
#include "engine/nodes/ClippingNode.h"
#include "kit/widgets/Builders.h"

namespace orb {
namespace {

constexpr Rect kBoardRect{0, 0, kBoardPixels, kBoardPixels};

/// By the number of the PIPEKIND_TAG's bit.
constexpr std::array kPipePictures{4, 5, 3, 0, 2, 5, 1, 0};
/// By FlowDir.
constexpr std::array kWarpFrames{"game/warp_up.webp", "game/warp_down.webp", "game/warp_left.webp",
                                 "game/warp_right.webp"};
/// The cells around a grid corner, in the order of the bits that number the outline's pieces.
constexpr std::array<GridPos, 4> kCornerCells{{{-1, 0}, {0, 0}, {-1, -1}, {0, -1}}};
/// All four cells around the corner.
constexpr int kWholePiece = 0b1111;

int signOf(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

GameMapBoard::GameMapBoard(MapData& map)
    : m_map(map), m_root(Node::create()), m_window(ClippingNode::create(kBoardRect)), m_overlay(Node::create()) {
    BoardHost& host = map.solver().host();
    host.getBoardContainer()->addChild(m_root);
    host.getBoardContainer()->addChild(m_window);
    host.getOverlayLayer()->addChild(m_overlay);

    m_effects = m_window->add(Node::create());
    m_shuffleSign = m_window->add(hidden(makeSprite("gameui/event_shuffling.webp")), kBoardRect.size().center());
    // The pipes hang on the root beside the outline, not within it, so the mask does not cut them.
    m_pipes = m_root->add(Node::create());

    ClippingNode* outline = m_root->add(ClippingNode::create(Node::create()));
    outline->setAlphaThreshold(0.5f);
    // The stencil starts empty and setMask fills it for each board, so the outline can change
    // while the layers inside it stay.
    m_mask = outline->getStencil();
    const auto onClick = [this](const Click& click) { return OnClick_board_back(click); };
    // The background doubles as the touch area. With its anchor at {0, 0}, a point in its own
    // space is already a point on the board, which the click handler relies on.
    outline->add(anchored(GxTouchSprite::createWithSpriteFrameName("bg/board.webp", onClick), {0, 0}));
    for (Node*& layer : m_layers) layer = outline->add(Node::create());
}

GameMapBoard::~GameMapBoard() {
    // The host's containers hold these nodes as children, so dropping the references alone would
    // leave them in the tree, with a click handler that still points to this board.
    for (Node* node : {m_root, m_window, m_overlay}) node->removeFromParent();
}

// Moves only the root: the window with the effects and the overlay stay where they are. The root
// is hidden once it is a whole board away on either axis, so at x = kBoardPixels it is off, and
// one pixel nearer it is on.
void GameMapBoard::setMapBoardPos(Vec2 origin) {
    m_root->setPosition(origin);
    m_root->setVisible(std::abs(origin.x) < kBoardPixels && std::abs(origin.y) < kBoardPixels);
}

void GameMapBoard::setBoard() {
    for (Node* node : {m_effects, m_pipes, m_mask, m_overlay.get()}) node->removeAllChildren();
    for (Node* layer : m_layers) layer->removeAllChildren();
    // The slots point to sprites that have just been removed with their layers. They must be null
    // before updateTile runs below, or it would reuse those sprites instead of making new ones.
    m_tiles = {};
    // A press on the old board must not end as a swap or an item on the new one.
    m_touched = kNoCell;
    showShuffleSign(false);

    setMask();
    for (const PipeData& pipe : m_map.getRecord().pipes) addPipeSprite(pipe);
    for (const CellData& cell : m_map.getCells()) addTilePortSprite(cell);
    for (const TileData& tile : m_map.getTiles()) updateTile(tile);
    m_flows = FlowDisplay(m_map, *m_overlay);
}

// At corner {0, 0} only the cell {0, 0} can be on the board. It is the second entry of
// kCornerCells, so it sets bit 1 and the piece is 2, drawn with game/mask2.webp.
int GameMapBoard::maskPiece(GridPos corner) const {
    int piece = 0;
    for (std::size_t bit = 0; bit < kCornerCells.size(); ++bit) {
        if (m_map.grid().cell(corner + kCornerCells[bit])) piece |= 1 << bit;
    }
    return piece;
}

void GameMapBoard::setMask() {
    std::vector<std::pair<GridPos, int>> pieces;
    // Corners run to kBoardSide inclusive, because a row of cells has one more corner than it has
    // cells.
    for (int y = 0; y <= kBoardSide; ++y) {
        for (int x = 0; x <= kBoardSide; ++x) {
            if (const int piece = maskPiece({x, y})) pieces.emplace_back(GridPos{x, y}, piece);
        }
    }
    // A stencil fills the whole pieces without sampling them, so together they make one batch.
    std::stable_partition(pieces.begin(), pieces.end(),
                          [](const auto& corner) { return corner.second == kWholePiece; });
    for (const auto& [corner, piece] : pieces) {
        m_mask->add(makeSprite(fmt::format("game/mask{}.webp", piece)), corner.corner());
    }
}

void GameMapBoard::addPipeSprite(const PipeData& pipe) {
    // A pipe of several kinds gets one picture for each, all at the same centre. Bit 3, for
    // example, draws game/pipe_0.webp.
    for (std::size_t bit = 0; bit < kPipePictures.size(); ++bit) {
        if (!pipe.isContainKind(1u << bit)) continue;
        m_pipes->add(makeSprite(fmt::format("game/pipe_{}.webp", kPipePictures[bit])), pipe.pos().center());
    }
}

void GameMapBoard::addTilePortSprite(const CellData& cell) {
    const auto addArrow = [&](FlowDir dir) {
        m_layers[WarpLayer]->add(makeSprite(kWarpFrames[static_cast<int>(dir)]), cell.pos().center());
    };
    if (cell.bOutPut) m_layers[DoorLayer]->add(makeSprite("game/block_door.webp"), cell.pos().center());
    if (cell.bWarpOut) addArrow(cell.warpOutDir);
    if (cell.bWarpIn) addArrow(cell.warpInDir);
}

bool GameMapBoard::OnClick_board_back(const Click& click) {
    const StageSolver& solver = m_map.solver();
    // A refused event returns before m_touched is looked at, so the pressed cell stays as it was
    // until a later event uses it or a new press replaces it.
    if (!solver.host().acceptsBoardTouch() || !solver.canUserInput() || !m_map.isCurrent() || !click.inside)
        return false;
    const Vec2 point = click.sender->convertToNodeSpace(click.touch->location);
    const GridPos cell{static_cast<int>(point.x) / kCellPixels, static_cast<int>(point.y) / kCellPixels};
    if (!cell.onBoard()) return false;

    // The Hand counts as a drag, not as an aimed item: it swaps through dragTo as in normal play.
    const bool aimsItem = solver.isItemMode() && solver.getItemState() != ItemState::Hand;
    switch (click.phase) {
        // A press on a cell without a movable block stores kNoCell, and the rest of that gesture
        // then does nothing.
        case ClickPhase::Began: m_touched = m_map.grid().movableBlock(cell) ? cell : kNoCell; break;
        case ClickPhase::Moved:
            if (!aimsItem) dragTo(cell);
            break;
        case ClickPhase::Ended:
            // The press is forgotten in either mode. The item goes to the cell that was pressed,
            // even if the finger has since moved to another cell of the board.
            if (const GridPos pressed = std::exchange(m_touched, kNoCell); aimsItem && pressed != kNoCell)
                applyItem(pressed);
            break;
    }
    return true;
}

/// One drag makes at most one swap. A change of column counts before a change of row.
void GameMapBoard::dragTo(GridPos cell) {
    if (m_touched == kNoCell || cell == m_touched) return;
    const GridPos from = std::exchange(m_touched, kNoCell);
    // From {3, 4} to {5, 6} the column differs, so the swap is with {4, 4}; from {3, 4} to {3, 1}
    // it is with {3, 3}. The target is one step towards a cell on the board, so it is on the board
    // too.
    const GridPos to =
        from + (cell.x != from.x ? GridPos{signOf(cell.x - from.x), 0} : GridPos{0, signOf(cell.y - from.y)});
    // The press is already used up here, so a drag towards a block that cannot move also ends the
    // gesture.
    if (m_map.grid().movableBlock(from) && m_map.grid().movableBlock(to)) m_map.checkSwapBlock(from, to);
}

// Movable blocks need not be jewels. On one that is not, the item is not used and the solver
// leaves its item state.
void GameMapBoard::applyItem(GridPos cell) {
    StageSolver& solver = m_map.solver();
    if (m_map.grid().jewel(cell)) {
        m_map.useitem(solver.getItemState(), cell);
    } else {
        solver.setNotUseItemState();
    }
}

}  // namespace orb
