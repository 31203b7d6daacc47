#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "board/BoardHost.h"
#include "board/StageData.h"
#include "board/control/ColorGenerator.h"

namespace orb {

class MapData;
class PlayServices;
enum class AchievementCounter;

/// What the maps count during a play.
struct PlayCounters {
    std::int64_t score = 0;
    /// The score at the last turn end.
    std::int64_t turnStartScore = 0;
    /// In arcade mode, hundredths of a move.
    int movesUsed = 0;
    /// The settle passes of this turn that removed something.
    int combo = 0;
    /// Removed so far, by JewelKind.
    std::array<int, kJewelKindCount> jewels{};
    /// By jewel target; brought up to date when a board has settled.
    std::array<bool, 2> jewelGoalsMet{};
    int mirrors = 0;
    int minis = 0;
};

/// What the screen keeps for the length of one play. The board only clears it when a play is set up.
struct PlayNotes {
    std::int64_t opponentScore = 0;
    std::int64_t lastShownScore = 0;
    /// For each mission: the count, the first jewel count and the second, as last drawn.
    std::array<std::array<int, 3>, 2> missionCountsShown{};
    int starsEarned = 0;
    bool newBest = false;
    int continues = 0;
    float playTime = 0;
};

/// The controller of one play after another on one screen: it loads the stage, steps the maps, and holds what they
/// share. Every call is harmless while no stage is loaded.
class StageSolver {
public:
    /// A play of the real game. The host must have built its nodes, and must outlive the controller.
    explicit StageSolver(BoardHost& host);
    /// A play with other services and a generator of its own; see board/HeadlessPlay.h.
    StageSolver(BoardHost& host, std::unique_ptr<PlayServices> services, RandomGenerator& random);
    ~StageSolver();

    // Loading: control/StageLoading.cpp
    /// Sets up the play that BoardHost's statics name, resuming the stored arcade game if the player asked for it.
    /// False if the stage cannot be read: there are then no maps, and the host should say so and leave.
    [[nodiscard]] bool initGame();
    /// The same, always from the stage file.
    [[nodiscard]] bool resetGame();
    /// False unless an arcade game was written.
    bool saveArcadeGame() const;

    // The play: StageSolver.cpp
    /// Sets up a play of a sound record.
    void setUpGame(GameMode mode, const StageRecord& stage, int moveLimit);
    void setUpArcadeGame(const ArcadeRecord& game);
    /// Deals every map anew, before the play starts.
    void resetBoard();
    void startGame();
    void pauseGame();
    void resumeGame();
    void stopGame();
    void endGame(bool won, bool draw);
    /// Runs everything on the boards; the host calls it every 1/60 s.
    void onTimer(float dt);

    bool canUserInput() const;
    bool MouseDown();
    void MouseUp();
    void shuffle_map();
    /// Plays the move that the search likes best, if the board is waiting for one.
    void autoPlayStep();
    /// The end button: shows the end info and then ends the play as lost.
    void giveUp();
    /// Both answer the offer that follows the last move. In arcade mode a continue always gives five moves back.
    void continueAndAddMoveCnt(int moves);
    void declineContinue();
    void changeTurn();

    void setNextShow(bool on);
    void setAutoMode(bool on);
    void setUseItemState(ItemState item);
    void setNotUseItemState();
    /// Takes one from the player's stock.
    void useItem(ItemState item);

    bool isTutorialStage() const;
    void setTutorEnd();

    GameMode getMode() const { return m_mode; }
    StageData& getStage() { return m_stage; }
    const StageData& getStage() const { return m_stage; }
    int getCurrentMapIndex() const { return m_play.currentMap; }
    /// Null while no stage is loaded.
    MapData* getCurrentMap() const { return m_stage.getMapData(m_play.currentMap); }

    bool isStarted() const { return m_play.started; }
    bool isRunning() const { return m_play.running; }
    bool isPlaying() const { return m_play.started && m_play.running; }
    bool isEnded() const { return m_play.ended; }
    bool isWon() const { return m_play.won; }
    bool isDraw() const { return m_play.draw; }
    bool isGameClockOn() const { return m_play.gameClockOn; }
    bool isTouchDown() const { return m_play.touchDown; }
    bool isAutoMode() const { return m_play.autoMode; }
    bool isNextShow() const { return m_play.nextShow; }
    bool isItemMode() const { return m_play.item != ItemState::None; }
    ItemState getItemState() const { return m_play.item; }
    StageEndReason getEndReason() const { return m_play.endReason; }
    /// Seconds since the mission info appeared; 0 while it does not show.
    float getMissionInfoClock() const { return m_play.missionClock; }
    float getSpeedFactor() const { return g_speedFactor[kNormalSpeedIndex]; }

    std::int64_t getScore() const { return m_counters.score; }
    int getMovesUsed() const { return m_counters.movesUsed; }
    int getMovesLeft() const { return std::max(0, m_stage.maxmove - m_counters.movesUsed); }
    /// How many more the stage asks for; never below 0.
    int getJewelsMissing(JewelKind kind) const {
        return std::max(0, m_stage.mission_removeblockcnt[kind] - m_counters.jewels[kind]);
    }
    std::array<int, 3> getStarScores() const { return {m_stage.star1_score, m_stage.star2_score, m_stage.star3_score}; }
    /// The next first.
    const std::array<BlockColor, 3>& getNextColors() const { return m_colors.getNextColors(); }
    PlayCounters& counters() { return m_counters; }
    const PlayCounters& counters() const { return m_counters; }
    PlayNotes& notes() { return m_notes; }
    const PlayNotes& notes() const { return m_notes; }

    // For the maps.
    BoardHost& host() const { return m_host; }
    PlayServices& services() const { return *m_services; }
    RandomGenerator& random() const { return m_random; }
    const ColorGenerator& colors() const { return m_colors; }
    BlockColor getAndRemoveGenBlockColor();
    void raiseAchievement(AchievementCounter counter);
    void setCurrentMapIndex(int index) { m_play.currentMap = index; }
    /// Turns the play clock on and hands the turn's result to the host.
    void finishTurn();
    /// False if a later map follows. On the last, starts the stage clear if every mission is met.
    bool addCompleteMap(int index);

    // Each of these is called in every step of its turn state, and is true once it is done: control/InfoOverlays.cpp
    bool stageMissionInfo(float dt);
    bool showTutorialInfo(float dt);
    bool stageEndinfo(float dt);
    bool stageClearInfo(float dt);
    bool comboInfo(float dt);
    void prepareTutorialInfo();
    void prepareEndInfo(StageEndReason reason);
    void prepareComboInfo(int level);

    // control/MapScroll.cpp
    /// Puts map `from` into view and prepares a scroll to map `to`.
    void moveMap(int from, int to);
    /// True on arrival.
    bool movingMap(float dt);

private:
    struct PlayState {
        bool started = false;
        bool running = false;
        bool ended = false;
        bool won = false;
        bool draw = false;
        bool gameClockOn = false;
        bool touchDown = false;
        bool autoMode = false;
        bool nextShow = false;
        bool tutorialDismissed = false;
        ItemState item = ItemState::None;
        StageEndReason endReason = StageEndReason::None;
        int currentMap = 0;
        int comboLevel = 0;
        float missionClock = 0;
        float tutorialClock = 0;
        float endClock = 0;
        float comboClock = 0;
    };

    struct Scroll {
        int current = 0;
        int to = 0;
        float clock = 0;
    };

    void init(GameMode mode);
    bool loadStageDataFromAll(int number);
    bool loadArcadeGame();
    void buildBoards();
    void initBoard();
    void setGame();
    void offerFreeNextShow(int stageIndex);
    void markEnded(bool won, bool draw);
    int getCappedScore() const;
    bool runInfo(float& clock, float dt, float limit, EffectLayerKind kind, int value);

    BoardHost& m_host;
    std::unique_ptr<PlayServices> m_services;
    RandomGenerator& m_random;
    GameMode m_mode = GAMEMODE_STAGE;
    PlayState m_play;
    PlayCounters m_counters;
    PlayNotes m_notes;
    ColorGenerator m_colors;
    Scroll m_scroll;
    StageData m_stage{*this};
};

}  // namespace orb
