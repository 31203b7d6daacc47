#pragma once

#include "board/format/StageRecord.h"

namespace orb {

/// What the start popup tells of a stage. Without a record it is one score mission with target 0.
struct StageDataOnlyData : StageRecord {
    /// One record of stage mode's file, counted from 0.
    static StageDataOnlyData load(int recordIndex);

    /// The number that a mission asks for; 0 for a jewel mission, which has two of its own.
    int target(MissionKind mission) const;
};

}  // namespace orb
