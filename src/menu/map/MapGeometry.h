#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

// Where things lie on the stage map: a snake of stages, counted from 0, that starts at the bottom left.
namespace orb::stagemap {

inline constexpr Size kViewSize{720, 870};
inline constexpr int kColumns = 5;
inline constexpr int kRowPitch = 150;

struct StageRange {
    constexpr bool operator==(const StageRange&) const = default;
    constexpr bool contains(int stage) const { return stage >= first && stage <= last; }

    int first = 0;
    int last = -1;
};

Vec2 tileCenter(int stage);
bool runsRight(int stage);
float mapHeight(int stageCount);
/// The stages that have nodes while the content's lower edge is at `contentY`: all that show, and at most 71.
StageRange stagesAround(float contentY, int stageCount);

/// "bg/isle0.webp" and on: the isles that lie behind the path, one every few rows, counted from the bottom.
inline constexpr int kIslePictures = 7;

struct Isle {
    int picture = 0;
    Vec2 center;
    float scale = 1;
    bool flipped = false;
    /// Each stretch of about a hundred stages has its own light.
    Color3 tint = kWhite;
};

Isle isleAt(int slot);
/// The isles that have nodes while the stages `built` have theirs: all that reach one of their rows.
StageRange islesAround(StageRange built, int stageCount);

}  // namespace orb::stagemap
