#include "menu/map/MapGeometry.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace orb::stagemap {
namespace {

constexpr int kSideMargin = 80;
constexpr int kColumnPitch = 140;
constexpr int kTileHeight = 114;
constexpr int kFirstRowY = 114;
constexpr int kFirstRowBottom = kFirstRowY - kTileHeight / 2;
/// Stages kept on either side of the one at the view's lower edge.
constexpr int kReach = 35;

constexpr int kRowsPerIsle = 3;
constexpr float kIslePitch = kRowPitch * kRowsPerIsle;
/// Enough to reach past both ends of the 15 rows that the stages' nodes span at most.
constexpr int kIslesBuilt = 8;
constexpr int kIslesPerLight = 7;
constexpr std::array kLights{kWhite, Color3{255, 226, 236}, Color3{222, 244, 255}, Color3{236, 226, 255},
                             Color3{255, 240, 214}};

/// The same scatter for the same slot and purpose, on every device.
std::uint32_t scatter(int slot, std::uint32_t purpose) {
    std::uint32_t bits = static_cast<std::uint32_t>(slot) * 0x9e3779b9u ^ purpose * 0x85ebca6bu;
    bits ^= bits >> 16;
    bits *= 0x7feb352du;
    bits ^= bits >> 15;
    return bits;
}

float between(float low, float high, int slot, std::uint32_t purpose) {
    return low + (high - low) * static_cast<float>(scatter(slot, purpose) % 1024) / 1023;
}

/// Each run of seven isles shows every picture once, in an order of its own, and never the picture of the isle below.
int pictureAt(int slot) {
    const int run = slot / kIslePictures;
    std::array<int, kIslePictures> order{};
    for (int picture = 0; picture < kIslePictures; ++picture) order[picture] = picture;
    for (int last = kIslePictures - 1; last > 0; --last) {
        std::swap(order[last], order[scatter(run, 10 + last) % (last + 1)]);
    }
    if (run == 0) {
        // The shrine of the title comes first.
        std::swap(order[0], *std::ranges::find(order, 0));
    } else if (order[0] == pictureAt(run * kIslePictures - 1)) {
        std::swap(order[0], order[1]);
    }
    return order[slot % kIslePictures];
}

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

Isle isleAt(int slot) {
    // The shrine of the title stands behind the first rows.
    if (slot == 0) return {.center = {360, 440}};
    // Left and right by turns, so the path always has an isle beside it.
    const float side = slot % 2 ? 520 : 200;
    return {.picture = pictureAt(slot),
            .center = {side + between(-70, 70, slot, 2), kIslePitch * (slot + 0.5f) + between(-60, 60, slot, 3)},
            .scale = between(0.78f, 1, slot, 4),
            .flipped = scatter(slot, 5) % 2 == 1,
            .tint = kLights[slot / kIslesPerLight % kLights.size()]};
}

StageRange islesAround(StageRange built, int stageCount) {
    const int lastRow = (stageCount + kColumns - 1) / kColumns - 1;
    const int first = std::max(built.first / kColumns / kRowsPerIsle - 1, 0);
    return {first, std::min(first + kIslesBuilt - 1, lastRow / kRowsPerIsle)};
}

}  // namespace orb::stagemap
