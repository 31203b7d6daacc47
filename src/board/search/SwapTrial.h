#pragma once

#include "board/model/Pieces.h"

namespace orb {

class MapData;

/// What the search expects of one swap.
struct AISwapResult {
    enum Goal {
        CageHits,
        SwampHits,
        TotemHits,
        IceHits,
        GrassSpread,
        CrystalHits,
        WoodHits,
        MirrorMoves,
        JewelTargets,
        /// Its count is the SpecialKind.
        SpecialMade,
        SpecialsRemoved,
        GoalCount,
    };

    struct Tally {
        void add(int amount) {
            reached = true;
            count += amount;
        }

        bool reached = false;
        int count = 0;
    };

    SwapBlockData swap;
    int removedCount = 0;
    /// Useful cells that the blocks falling into the holes pass through.
    int fallGain = 0;
    bool combination = false;
    int combinationReach = 0;
    std::array<Tally, GoalCount> goals{};
};

/// Exchanges the two blocks, tallies what would go and be hit, and puts them back.
AISwapResult trySwap(const MapData& map, const SwapBlockData& swap);

}  // namespace orb
