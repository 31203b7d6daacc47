/*
 * Holds the loaded stage as a header plus live maps, and answers the counting and mission
 * questions that span all maps. A load copies the header, builds one map per map record, and only
 * then links warp exits to the maps they lead to. Counts are summed afresh from the maps at each
 * call, so they follow the boards as play changes them.
 */
#include "board/StageData.h"

#include <algorithm>

#include "board/MapData.h"
#include "board/StageSolver.h"

namespace orb {
namespace {

int sumOver(const std::vector<std::unique_ptr<MapData>>& maps, auto count) {
    int sum = 0;
    for (const auto& map : maps) sum += static_cast<int>(count(*map));
    return sum;
}

}  // namespace

StageData::StageData(StageSolver& solver) : m_solver(solver) {}

StageData::~StageData() = default;

void StageData::initStage() {
    static_cast<StageHeader&>(*this) = {};
    m_maps.clear();
}

// The move limit is set after setMaps, which overwrites the whole header and with it maxmove.
void StageData::setStageRecord(const StageRecord& record, int moveLimit) {
    setMaps(record);
    maxmove = moveLimit;
    chooseShownMinis(record.countCells(BlockKind::Mini));
}

void StageData::setArcadeStageRecord(const StageRecord& record) {
    setMaps(record);
}

// The header is copied first, so the first star's score has to follow it or the copy would undo
// it. Linking waits until every map exists, since an exit may lead to a map later in the record.
void StageData::setMaps(const StageRecord& record) {
    static_cast<StageHeader&>(*this) = record;
    star1_score = record.firstStarScore();
    m_maps.clear();
    for (const MapRecord& map : record.maps) m_maps.push_back(std::make_unique<MapData>(m_solver, map));
    setStageMapBaseInfo();
}

void StageData::setStageMapBaseInfo() {
    for (const auto& map : m_maps) {
        for (const CellData& cell : map->getRecord().cells) {
            MapData* target = cell.isExit() ? getMapData(cell.warpOutMapIndex) : nullptr;
            if (target) target->linkEntry(cell, map->getIndex());
        }
    }
}

// Hides surplus mini boxes one per map in turn, so the loss is spread over the maps. With 5 spots,
// a mission of 2 and two maps, the excess is 3: the first pass hides two, the second hides one. A
// pass that hides nothing leaves excess equal to before and ends the loop, even if some excess
// remains.
void StageData::chooseShownMinis(int spots) {
    for (const auto& map : m_maps) map->showAllMinis();
    if (spots <= std::ssize(m_maps)) return;
    int excess = spots - stage_mission_mini;
    for (int before = excess + 1; excess > 0 && excess < before;) {
        before = excess;
        for (const auto& map : m_maps) {
            if (excess > 0 && map->setMapMiniOneInvisible()) --excess;
        }
    }
}

StageRecord StageData::getLiveRecord() const {
    StageRecord record{*this};
    for (const auto& map : m_maps) record.maps.push_back(map->getLiveRecord());
    return record;
}

MapData* StageData::getMapData(int index) const {
    const auto found = std::ranges::find(m_maps, index, &MapData::getIndex);
    return found == m_maps.end() ? nullptr : found->get();
}

int StageData::getAllMapTileCnt(KindSet kinds) const {
    return sumOver(m_maps, [kinds](const MapData& map) {
        return std::ranges::count_if(map.getTiles(), [kinds](const TileData& tile) { return tile.has(kinds); });
    });
}

int StageData::getAllMapBlockCnt(KindSet kind) const {
    if (kind != BlockKind::Mini && kind != BlockKind::Mirror) return 0;
    return sumOver(m_maps, [kind](const MapData& map) { return map.getKindCount(kind); });
}

int StageData::getRemovableTileCnt() const {
    return sumOver(m_maps, [](const MapData& map) { return map.getRemovableTileCnt(); });
}

bool StageData::isMissionClear(MissionKind kind, const MapData& map) const {
    return m_solver.getMode() == GAMEMODE_STAGE && map.isMapMissionClear(kind);
}

// Both missions are put to the last map alone; an earlier map gives false whatever its state.
bool StageData::isAllMissionClear(const MapData& map) const {
    return map.getIndex() == getLastMapIndex() && isMissionClear(missionindex_1, map) &&
           isMissionClear(missionindex_2, map);
}

}  // namespace orb
