#pragma once

#include <memory>
#include <vector>

#include "board/format/StageRecord.h"

namespace orb {

class MapData;
class StageSolver;

/// The stage under play: the header of its record, with this play's move limit, and the live maps.
class StageData : public StageHeader {
public:
    explicit StageData(StageSolver& solver);
    ~StageData();

    /// Back to the default header and no maps.
    void initStage();
    /// Takes a sound record, links its maps and decides which mini boxes are shown.
    void setStageRecord(const StageRecord& record, int moveLimit);
    /// The same for a resumed arcade game, which shows no mini box.
    void setArcadeStageRecord(const StageRecord& record);
    /// The stage with what stands on the boards now in its kind words.
    StageRecord getLiveRecord() const;

    /// In the record's order.
    const std::vector<std::unique_ptr<MapData>>& getMaps() const { return m_maps; }
    int getLastMapIndex() const { return static_cast<int>(m_maps.size()) - 1; }
    /// Null if there is no map of that index.
    MapData* getMapData(int index) const;

    /// Tiles that hold any of the kinds.
    int getAllMapTileCnt(KindSet kinds) const;
    /// Mini boxes or mirrors still on the boards.
    int getAllMapBlockCnt(KindSet kind) const;
    /// The tiles that grass has to cover.
    int getRemovableTileCnt() const;

    bool isMissionClear(MissionKind kind, const MapData& map) const;
    /// Only ever on the last map of a stage-mode play.
    bool isAllMissionClear(const MapData& map) const;

private:
    void setMaps(const StageRecord& record);
    void setStageMapBaseInfo();
    void chooseShownMinis(int spots);

    StageSolver& m_solver;
    std::vector<std::unique_ptr<MapData>> m_maps;
};

}  // namespace orb
