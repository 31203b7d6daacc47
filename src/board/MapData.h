#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "board/format/StageRecord.h"
#include "board/model/BoardGrid.h"
#include "board/model/Jobs.h"

namespace orb {

class MapView;
class StageSolver;

/// One 9 x 9 board of a stage, with its turn machine. Each group of members names the file under rules/ that holds it.
/// Whatever is seen or heard goes through the MapView and the PlayServices, which never affect the rules.
class MapData {
public:
    MapData(StageSolver& solver, const MapRecord& record);
    ~MapData();

    int getIndex() const { return m_record.index; }
    bool isCurrent() const;
    const MapRecord& getRecord() const { return m_record; }
    MapRecord getLiveRecord() const;
    StageSolver& solver() const { return m_solver; }
    MapView& view() const { return *m_view; }
    /// Where the map's lower-left corner lies in the board container.
    Vec2 getOrigin() const { return m_origin; }
    void setOrigin(Vec2 origin);

    const BoardGrid& grid() const { return m_grid; }
    /// Null where there is none, also off the board.
    const TileData* getTileData(GridPos pos) const { return m_grid.tile(pos); }
    const BlockData* getBlockData(GridPos pos) const { return m_grid.block(pos); }
    const std::vector<LinkedCell>& getCells() const { return m_cells; }
    const std::vector<TileData>& getTiles() const { return m_tiles; }
    /// Every block that exists, in the grid or not.
    const std::vector<std::unique_ptr<BlockData>>& getBlocks() const { return m_blocks; }
    /// The tiles of one kind of kMissionTiles, or the output doors, oldest first.
    const std::vector<TileData*>& getMissionTiles(KindSet kind) const;
    /// The mini boxes, mirrors or tiles of one kind that are left.
    int getKindCount(KindSet kind) const;

    // BoardSetUp.cpp
    /// Notes that an exit leads to a cell of this map.
    void linkEntry(const CellData& exit, int exitMapIndex);
    void showAllMinis();
    /// Hides one mini box at random, unless it is the map's last.
    bool setMapMiniOneInvisible();
    /// Makes the tiles, deals the blocks, and sees to it that there is a move if there can be one.
    void setBoard();

    // TurnMachine.cpp
    TurnState getTurnState() const { return m_state; }
    void setTurnState(TurnState state) { m_state = state; }
    bool isInputOpen() const { return m_inputOpen; }
    bool isStarted() const { return m_started; }
    /// One step of whatever the map is doing, in board time.
    void onAutoProcessTimer(float dt);
    /// One step of the current map's waiting: the hint and the flow arrows.
    void onTimer(float dt);
    void stageStartProcessInit();
    void autoProcessInit();
    void autoProcessEndCheck();
    void stopGame();

    // Swaps.cpp
    /// As of the last turn end. The first block is the left or lower one.
    const std::vector<SwapBlockData>& getLegalSwaps() const { return m_legalSwaps; }
    /// Starts the turn of a drag from one cell to its neighbour, be it legal or not.
    void checkSwapBlock(GridPos from, GridPos to);
    /// Rebuilds the legal swaps and their hints; true if there is any.
    bool checkCanSwaps();
    void setHint();
    void setHintClose();
    /// Plays the move that the search likes best, if there is any.
    void aiSwap();

    // Shuffle.cpp
    /// True if there is a legal swap afterwards.
    bool shuffleBlocks();

    // Items.cpp
    /// Applies the touch, rainbow or color item to a cell.
    void useitem(ItemState item, GridPos target);

    // Missions.cpp
    /// False for a kind that is not one of the stage's missions.
    bool isMapMissionClear(MissionKind kind) const;
    /// How much of a mission is missing on this map; 0 for a kind that is not one of the stage's.
    int getMapMissionClearRemain(MissionKind kind) const;
    /// The tiles that are not lava.
    int getRemovableTileCnt() const;

private:
    using RemovalJob = RemovingTileBlockData;

    /// A direct removal takes its blocks off the grid at once. A blast starts within the walk over the removal list, so
    /// its jobs wait in the second list, and it hurries the jobs that it meets.
    enum class Removal { Direct, Blast };

    /// What the jobs of one line, area or colour have in common.
    struct Sweep {
        Sweep later(float seconds) const { return {removal, delay + seconds, grass}; }

        Removal removal;
        float delay;
        /// It started on grass, and covers the cells that it clears.
        bool grass;
    };

    struct Turn {
        /// The second is the block that was dragged.
        SwapBlockData pair;
        bool legalSwap = false;
        bool combinationTested = false;
        bool spreadingAllowed = false;
        bool swampDestroyed = false;
        bool iceDestroyed = false;
        int wave = 0;
    };

    struct ClearBonus {
        bool running = false;
        bool specialsFired = false;
        /// The last stripe is in place, or none is needed.
        bool firstStep = false;
        float clock = 0;
        std::vector<BonusFlight> flights;
    };

    // MapData.cpp
    void playSound(std::string_view name) const;
    BlockData& addBlockDataToMap(GridPos pos, KindSet kind, BlockColor color, SpecialKind special);
    void changeBlockKind(BlockData& block, SpecialKind special);
    /// Takes the block off the grid and counts it for the missions.
    void removeBlock(const BlockData& block);
    /// Destroys the block and every reference to it.
    void removeBlockDataFromMap(BlockData& block);
    void addMissionTileDataToMap(KindSet kinds, TileData& tile);
    void removeTile(TileData& tile, KindSet kinds, int damage);

    // BoardSetUp.cpp
    void setTiles();
    void setBlocks();
    void clearBlocks();
    void dealBlock(GridPos pos, KindSet kind, BlockColor color, SpecialKind special);
    BlockColor drawSlotColor(int slot);
    BlockColor drawNoMatchColor(GridPos pos);
    bool checkRandom(GridPos pos, BlockColor color) const;
    void initGameBlocks();

    // TurnMachine.cpp
    void beginTurn(TurnState state, bool spreadingAllowed);
    void becomeIdle();
    void autoProcessEnd();
    void stepState(float dt);
    void settle();
    void stepRemoving(float dt);
    void stepSpecialsAppear(float dt);
    void stepRefill(float dt);
    void stepMapClearing(float dt);
    void stepMix();
    void startNextMap();
    void checkMoveLimit();
    void checkComboBanner();
    void showEndInfo(StageEndReason reason);
    void endForWantOfMoves();

    // Swaps.cpp
    void swapInit(float duration);
    bool swapAnimation(float dt);
    void stepSwapOut(float dt);
    void swapEnd();

    // Shuffle.cpp
    void fadePlainJewels(float opacity);
    bool shuffleFade(float dt, bool fadeIn);

    // Matches.cpp
    void checkChainBlocks();
    void removeChains();
    SpecialKind makeSpecial(const ChainBlockData& chain);
    void removeChain(const ChainBlockData& chain, SpecialKind made);
    AddingBlockData& addSpecialBlock(GridPos pos, BlockColor color, SpecialKind special);
    bool isExistSpecialBlockPos(GridPos pos) const;
    void checkSpecialAddBlock(GridPos pos);
    bool addSpecialAnimation(std::vector<AddingBlockData>& jobs, float dt);

    // Specials.cpp
    void checkRemoveSpecialBlock(const BlockData& block);
    void fireColorBomb(const BlockData& bomb, const Sweep& blast);
    void addSecondBlast(const BlockData& bomb, SpecialKind blast);
    void checkSpecialBlockSwap();
    void combineColorBomb(const Sweep& sweep, const BlockData& bomb, BlockData& partner);
    void combineBombs(const Sweep& sweep, const BlockData& moved, const BlockData& other);
    void combineIntoCross(bool grass, const BlockData& moved, const BlockData& other);
    void checkPreRemoves();

    // Sweeps.cpp
    std::vector<RemovalJob>& jobsOf(const Sweep& sweep);
    void sweepBlock(const Sweep& sweep, const BlockData& block, int score);
    void sweepTile(const Sweep& sweep, GridPos pos);
    bool claimCell(const Sweep& sweep, GridPos pos);
    const BlockData* sweepCell(const Sweep& sweep, GridPos pos, int score);
    void sweepLine(const Sweep& sweep, GridPos from, SpecialKind stripe);
    void sweepSquare(const Sweep& sweep, GridPos center, int reach);
    void addRemovingBlockDataSameColor(const Sweep& sweep, const BlockData& source, const BlockData& first);
    void addChainBlockDataAll(const Sweep& sweep, const BlockData& source);
    void addChainBlockDataSameColor(const Sweep& sweep, const BlockData& bomb, BlockData& partner);
    void sweepColor(const Sweep& sweep, GridPos source, BlockColor color, SpecialKind special);
    void defuse(BlockData& block);

    // Removal.cpp
    RemovalJob makeRemovalJob(RemovalJob job);
    void setUpBlockScores(RemovalJob& job) const;
    void setUpTileHit(RemovalJob& job);
    RemovalJob& addRemovingBlockData(const RemovalJob& job);
    RemovalJob* getRemovingBlockData(GridPos pos);
    bool hasRemovalJob(GridPos pos) const;
    void resetDelayTimeRemoveBlock(const RemovalJob& job);
    bool removeAniBlock(RemovalJob& job, float dt);
    void startRemoval(RemovalJob& job);
    void checkAroundTile(const RemovalJob& job);
    bool removeAnimation(float dt);
    void discardFinished(std::vector<RemovalJob>& jobs);
    void findMiniBlocks();
    bool outPutBlocks();
    bool outPutBlocksAnimation(float dt);

    // Refill.cpp
    void fillBlocks();
    void getPullBlockDataAndPush(GridPos pos);
    BlockData* findSideFeeder(GridPos pos) const;
    BlockData* findDiagonalFeeder(const LinkedCell& cell) const;
    GridPos fillCell(const LinkedCell& cell);
    GridPos pullThroughLink(const LinkedCell& entry, MapData& sourceMap, BlockData& block);
    void enterFromBehind(const LinkedCell& cell, const BlockData& model);
    void pullProcess(BlockData& block);
    GridPos startMove(const MovingBlockData& mover, GridPos target);
    float getStepDuration() const;
    bool stepMover(MovingBlockData& mover, float dt);
    bool fillBlocksAnimation(float dt);
    void finishMove(const MovingBlockData& mover);
    void blockMovingEnd();

    // Spreading.cpp
    bool isFreeCell(GridPos pos) const;
    void checkGrassChainBlock(const ChainBlockData& chain);
    void checkGrassBlock(GridPos pos);
    void releaseGrass(GridPos pos);
    bool checkCloneTile();
    std::vector<TileData*> findClonableTiles(KindSet kind);
    void addCloneTile(TileData& tile, KindSet kind);
    bool cloneTile(CloneTileData& job, float dt);
    bool cloneAnimation(std::vector<CloneTileData>& jobs, float dt);

    // Items.cpp
    void removeAllTiles();
    void removeAllTilesEnd();

    // Missions.cpp
    void checkMapComplete();
    bool isMapComplete() const { return m_mapGoalsDone && m_scoreGoalsDone; }

    // ClearBonus.cpp
    void checkClearBonusRemove(float dt);
    bool fireBonusSpecials();
    void launchBonusFlight();
    void stepBonusFlights(float dt);

    StageSolver& m_solver;
    MapRecord m_record;
    Vec2 m_origin;

    std::vector<LinkedCell> m_cells;
    std::vector<TileData> m_tiles;
    std::vector<std::unique_ptr<BlockData>> m_blocks;
    BoardGrid m_grid;
    std::vector<BlockData*> m_minis;
    std::vector<BlockData*> m_mirrors;
    /// By the number of the kind's bit.
    std::array<std::vector<TileData*>, kKindBitCount> m_missionTiles;
    TileData* m_newestSwamp = nullptr;
    TileData* m_newestIce = nullptr;
    /// For each mini-box cell, whether it is dealt as one rather than as a jewel.
    std::vector<bool> m_minisShown;

    TurnState m_state = TurnState::Idle;
    Turn m_turn;
    bool m_ticking = false;
    bool m_inputOpen = false;
    bool m_started = false;
    bool m_mapGoalsDone = false;
    bool m_scoreGoalsDone = false;
    /// A refill scan is under way, so no other map may take a block from this one.
    bool m_filling = false;
    float m_hintCountdown = 0;
    float m_shuffleClock = 0;
    ClearBonus m_bonus;

    std::vector<SwapBlockData> m_legalSwaps;
    std::vector<HintChain> m_hintChains;
    HintChain m_hintBlocks{};
    std::vector<ChainBlockData> m_chains;

    std::vector<MovingBlockData> m_swapMovers;
    std::vector<MovingBlockData> m_movers;
    /// The moves that the scan under way has started, with the cell that each leaves.
    std::vector<std::pair<BlockData*, GridPos>> m_newMoves;
    std::vector<RemovalJob> m_removals;
    std::vector<RemovalJob> m_secondRemovals;
    std::vector<RemovalJob> m_outputRemovals;
    /// Specials wait in the first list until the jewel on their cell goes, or else until all removals have ended.
    std::vector<AddingBlockData> m_specials;
    std::vector<AddingBlockData> m_releasedSpecials;
    std::vector<CloneTileData> m_grassJobs;
    std::vector<CloneTileData> m_cloneJobs;

    std::unique_ptr<MapView> m_view;
};

}  // namespace orb
