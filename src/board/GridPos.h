#pragma once

#include <array>

#include "board/Kinds.h"
#include "engine/base/Geometry.h"

namespace orb {

inline constexpr int kBoardSide = 9;
inline constexpr int kBoardCells = kBoardSide * kBoardSide;
inline constexpr int kCellPixels = 80;
inline constexpr int kBoardPixels = kBoardSide * kCellPixels;
/// Where the board's lower-left corner lies in the play scene.
inline constexpr Vec2 kBoardOrigin{0, 142};

/// A cell of a map, or the offset between two. Row 0 is at the bottom.
struct GridPos {
    constexpr bool operator==(const GridPos&) const = default;
    constexpr GridPos operator+(GridPos other) const { return {x + other.x, y + other.y}; }
    constexpr GridPos operator-(GridPos other) const { return {x - other.x, y - other.y}; }

    constexpr bool onBoard() const { return x >= 0 && x < kBoardSide && y >= 0 && y < kBoardSide; }
    constexpr int index() const { return y * kBoardSide + x; }
    /// In pixels of the map.
    constexpr Vec2 corner() const { return {x * kCellPixels, y * kCellPixels}; }
    constexpr Vec2 center() const { return corner() + Vec2(kCellPixels / 2, kCellPixels / 2); }

    int x = 0;
    int y = 0;
};

inline constexpr GridPos kNoCell{-1, -1};

constexpr GridPos offsetOf(FlowDir dir) {
    constexpr std::array<GridPos, 4> kOffsets{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
    return kOffsets[static_cast<int>(dir)];
}

/// Neither looks at the board's edges.
constexpr GridPos getNextBlockPos(GridPos pos, FlowDir dir) {
    return pos + offsetOf(dir);
}
constexpr GridPos getPreBlockPos(GridPos pos, FlowDir dir) {
    return pos - offsetOf(dir);
}

/// The order in which the rules look at a cell's neighbours.
inline constexpr std::array<GridPos, 4> kSideOffsets{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
inline constexpr std::array<GridPos, 4> kDiagonalOffsets{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};

using CellOrder = std::array<GridPos, kBoardCells>;

constexpr CellOrder makeCellOrder(GridPos (*cellAt)(int line, int step)) {
    CellOrder order;
    for (int i = 0; i < kBoardCells; ++i) order[i] = cellAt(i / kBoardSide, i % kBoardSide);
    return order;
}

/// The three orders in which the rules scan a map. Rows run left to right, columns bottom to top.
inline constexpr CellOrder kRowsUpward = makeCellOrder([](int y, int x) { return GridPos{x, y}; });
inline constexpr CellOrder kRowsDownward = makeCellOrder([](int row, int x) {
    return GridPos{x, kBoardSide - 1 - row};
});
inline constexpr CellOrder kColumnsRightward = makeCellOrder([](int x, int y) { return GridPos{x, y}; });

}  // namespace orb
