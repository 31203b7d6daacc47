#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/format/CellData.h"

// The stored form of a stage: plain values that need neither the engine nor a play. See docs/stage-format.md.
namespace orb {

/// A colour slot holds a colour, or one of these two.
inline constexpr int kRandomSlotColor = 6;
inline constexpr int kUnusedSlotColor = 7;

using ColorSlots = std::array<int, kJewelColorCount>;

struct MapRecord {
    bool operator==(const MapRecord&) const = default;

    /// The first record at that position, or null. Adding or removing a record ends the pointer's life.
    CellData* getCellData(GridPos pos);
    const CellData* getCellData(GridPos pos) const;
    CellData& addCellData(GridPos pos);
    void removeCellData(GridPos pos);
    /// These change the kind word of an existing cell and return the cell, or null.
    CellData* addCellBlockData(GridPos pos, KindSet kind, int sub = 0);
    CellData* setCellBlockData(GridPos pos, KindSet kind, int sub = 0);
    CellData* removeCellBlockData(GridPos pos) { return setCellBlockData(pos, 0); }
    void clearCellBlockData();

    const PipeData* getPipeData(GridPos pos) const;
    PipeData& addPipeData(GridPos pos);
    void removePipeData(GridPos pos);

    /// The cells whose kind word holds any of the kinds.
    int countCells(KindSet kinds) const;

    int index = 0;
    std::array<int, 4> reservedValues{};
    /// Where the stage's next map lies.
    FlowDir nextMapDir = FlowDir::Down;
    std::vector<CellData> cells;
    std::vector<PipeData> pipes;
};

struct StageHeader {
    bool operator==(const StageHeader&) const = default;

    std::array<MissionKind, 2> missions() const { return {missionindex_1, missionindex_2}; }
    bool isMission(MissionKind kind) const { return kind == missionindex_1 || kind == missionindex_2; }
    /// The two kinds that a jewel mission asks for. A place that no other kind takes is kind 0, whose count may be 0.
    std::array<JewelKind, 2> jewelTargets() const;

    /// The stage's number, from 1.
    int stageIndex = 0;
    std::array<int, 4> reservedValues{};
    int maxmove = 1;
    /// The play opens with a scroll over the maps.
    bool enablescroll = false;
    MissionKind missionindex_1 = MissionKind::Score;
    MissionKind missionindex_2 = MissionKind::None;
    int t_mission_score = 0;
    /// A play does not use the stored first score: see StageRecord::firstStarScore.
    int star1_score = 0;
    int star2_score = 0;
    int star3_score = 0;
    int stage_mission_mini = 0;
    /// By JewelKind.
    std::array<int, kJewelKindCount> mission_removeblockcnt{};
    ColorSlots blockAddKind{kRandomSlotColor, kRandomSlotColor, kRandomSlotColor,
                            kRandomSlotColor, kRandomSlotColor, kRandomSlotColor};
    ColorSlots blockAddRate{16, 16, 16, 16, 16, 16};
};

struct StageRecord : StageHeader {
    bool operator==(const StageRecord&) const = default;

    /// Over all maps.
    int countCells(KindSet kinds) const;
    int firstStarScore() const;
    /// Whether it can be played: the maps are numbered 0 to n - 1, every coordinate, direction and colour slot is in
    /// range, and jewels of at least three colours fall in.
    bool isSound() const;

    std::vector<MapRecord> maps;
};

/// An arcade game that was left: the stage with the live board in its kind words.
struct ArcadeRecord {
    bool operator==(const ArcadeRecord&) const = default;

    StageRecord stage;
    int movesUsed = 0;
    int score = 0;
};

}  // namespace orb
