#pragma once

namespace orb {

inline constexpr int kMaxStageCount = 5000;

struct StageCounts {
    /// Stages in "raw/stage_all.dat".
    int m_stageFileCount = 0;
    /// Stages on the map: those of the file at first, raised by a save record as the player advances.
    int m_openStageCount = 0;
    /// Stages in "raw/stage_m_all.dat".
    int m_onlineStageCount = 0;
    /// Loop level of the stage about to be played; 0 for a stage of the file.
    int m_stageLoopLevel = 0;
};

}  // namespace orb
