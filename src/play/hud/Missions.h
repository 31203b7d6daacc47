#pragma once

#include <array>
#include <string_view>

#include "board/Kinds.h"
#include "kit/widgets/GxTiledSprite.h"

namespace orb {

class StageSolver;

/// The mission pictures come twice: as the board draws them, and on the sheet that every screen has.
inline constexpr std::string_view kBoardPictures = "game/";
inline constexpr std::string_view kCommonPictures = "common/";

/// Its frames are indexed by JewelKind.
RefPtr<GxTiledSprite> makeJewelIcon(std::string_view folder);
/// Its frames are indexed by MissionStatus::iconFrame.
RefPtr<GxTiledSprite> makeMissionIcon(std::string_view folder);

/// What one of a stage's two missions still asks for.
struct MissionStatus {
    struct Goal {
        int iconFrame = 0;
        int remaining = 0;
    };

    MissionStatus(const StageSolver& solver, MissionKind mission);

    bool countsPieces() const { return kindOfMission(kind) != 0; }
    std::string_view textKey() const;

    MissionKind kind;
    /// Of a mission that counts tiles or blocks.
    Goal pieces;
    /// Of a jewel mission.
    std::array<Goal, 2> jewels;
};

}  // namespace orb
