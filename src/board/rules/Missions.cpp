/*
 * Works out what is left of a mission and sets the flags for the goals that are met.
 * checkMapComplete splits the missions into those of this map and those of the whole stage and
 * asks isMapMissionClear about each, which needs a remainder of exactly 0. Score and jewel figures
 * come from the solver, tile figures from this map's own counts.
 */
#include <algorithm>

#include "board/MapData.h"
#include "board/StageSolver.h"

namespace orb {
namespace {

/// These two run over all maps; every other mission has to be met on each.
bool isStageWide(MissionKind kind) {
    return kind == MissionKind::Score || kind == MissionKind::Jewel;
}

}  // namespace

int MapData::getRemovableTileCnt() const {
    return static_cast<int>(m_tiles.size()) - getKindCount(BlockKind::Lava);
}

int MapData::getMapMissionClearRemain(MissionKind kind) const {
    const StageData& stage = m_solver.getStage();
    if (!stage.isMission(kind)) return 0;
    switch (kind) {
        case MissionKind::Score:
            // The clamp matters because a mission is clear only at exactly 0: a target of 5000 and
            // a score of 5200 give 0, not -200.
            return static_cast<int>(std::max<std::int64_t>(0, stage.t_mission_score - m_solver.getScore()));
        case MissionKind::Jewel:
            return m_solver.getJewelsMissing(stage.jewelTargets()[0]) +
                   m_solver.getJewelsMissing(stage.jewelTargets()[1]);
        case MissionKind::Grass: return getRemovableTileCnt() - getKindCount(BlockKind::Grass);
        default: return kindOfMission(kind) ? getKindCount(kindOfMission(kind)) : 0;
    }
}

bool MapData::isMapMissionClear(MissionKind kind) const {
    const bool known = kind >= MissionKind::None && kind <= MissionKind::Totem;
    return known && m_solver.getStage().isMission(kind) && getMapMissionClearRemain(kind) == 0;
}

void MapData::checkMapComplete() {
    if (isMapComplete() || m_solver.getMode() != GAMEMODE_STAGE) return;
    const StageData& stage = m_solver.getStage();
    if (stage.isMission(MissionKind::Jewel)) {
        std::ranges::transform(stage.jewelTargets(), m_solver.counters().jewelGoalsMet.begin(),
                               [this](JewelKind kind) { return m_solver.getJewelsMissing(kind) == 0; });
    }
    const auto allMet = [&](bool stageWide) {
        return std::ranges::all_of(stage.missions(), [&](MissionKind kind) {
            // A mission of the other group passes unasked, so a group without missions counts as
            // met.
            return isStageWide(kind) != stageWide || isMapMissionClear(kind);
        });
    };
    m_mapGoalsDone = allMet(false);
    m_scoreGoalsDone = allMet(true);
    if (isMapComplete()) m_turn.spreadingAllowed = false;
}

}  // namespace orb
