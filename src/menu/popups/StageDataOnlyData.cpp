/*
 * Reads one stage record and works out the number each mission asks for, partly from stored fields
 * and partly by counting cells.
 */
#include "menu/popups/StageDataOnlyData.h"

#include <algorithm>

#include "board/format/StageFile.h"
#include "engine/files/Files.h"

namespace orb {
namespace {

// Adds up the matches over all maps of the stage, not just the first.
template <class Predicate>
int countCellsIf(const StageRecord& stage, Predicate matches) {
    int count = 0;
    for (const MapRecord& map : stage.maps) count += static_cast<int>(std::ranges::count_if(map.cells, matches));
    return count;
}

bool isPlayable(const CellData& cell) {
    return !cell.isContainMainKind(BlockKind::Lava);
}

/// A jewel or a mini on the same cell takes its place.
bool holdsMirror(const CellData& cell) {
    // The mask strips the other bits, so the comparison sees the block kind alone.
    return (cell.getBlockKindMain() & kBlockKinds) == BlockKind::Mirror;
}

}  // namespace

StageDataOnlyData StageDataOnlyData::load(int recordIndex) {
    // A file that can't be read counts as empty, and a record that can't be read becomes a default
    // one.
    const Bytes file = files().read(stageFileName(GAMEMODE_STAGE)).value_or(Bytes{});
    return {readStageFromFile(file, recordIndex).value_or(StageRecord{})};
}

int StageDataOnlyData::target(MissionKind mission) const {
    switch (mission) {
        case MissionKind::Score: return t_mission_score;
        case MissionKind::Mini: return stage_mission_mini;
        case MissionKind::Mirror: return countCellsIf(*this, holdsMirror);
        // Counts what is still to be covered: 81 cells with 6 of lava and 15 of grass give 60.
        case MissionKind::Grass: return countCellsIf(*this, isPlayable) - countCells(BlockKind::Grass);
        default: return countCells(kindOfMission(mission));
    }
}

}  // namespace orb
