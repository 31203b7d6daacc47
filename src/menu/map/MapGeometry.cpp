#include "menu/map/MapGeometry.h"

#include <algorithm>

namespace orb::stagemap {
namespace {

constexpr int kSideMargin = 80;
constexpr int kColumnPitch = 140;
constexpr int kTileHeight = 114;
constexpr int kFirstRowY = 114;
constexpr int kFirstRowBottom = kFirstRowY - kTileHeight / 2;
/// Stages kept on either side of the one at the view's lower edge.
constexpr int kReach = 35;

}  // namespace

bool runsRight(int stage) {
    return stage / kColumns % 2 == 0;
}

Vec2 tileCenter(int stage) {
    const int along = kSideMargin + kColumnPitch * (stage % kColumns);
    return {runsRight(stage) ? along : kViewSize.width - along, kFirstRowY + kRowPitch * (stage / kColumns)};
}

float mapHeight(int stageCount) {
    const int rows = (stageCount + kColumns - 1) / kColumns;
    return static_cast<float>(kRowPitch * rows + kFirstRowY + kTileHeight);
}

StageRange stagesAround(float contentY, int stageCount) {
    const int atLowerEdge = static_cast<int>(-contentY / kRowPitch * kColumns - kColumns);
    const int topRow = static_cast<int>((kViewSize.height - contentY - kFirstRowBottom) / kRowPitch);
    const int last = std::max(atLowerEdge + kReach, (topRow + 1) * kColumns - 1);
    return {std::max(last - 2 * kReach, 0), std::min(last, stageCount - 1)};
}

}  // namespace orb::stagemap
