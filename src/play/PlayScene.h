#pragma once

#include <cstdint>
#include <memory>

#include "app/host/RewardListener.h"
#include "app/online/VtPlayGameListener.h"
#include "board/BoardHost.h"
#include "kit/layers/VtLayer.h"
#include "play/items/Items.h"
#include "play/match/PingMonitor.h"
#include "play/records/GameData.h"
#include "shop/ShopOwner.h"

namespace orb {

class JsonView;
class PauseLayer;
class StageSolver;
struct PlayScreen;

inline constexpr std::string_view kPlayMusic = "snd02.wav";
inline constexpr std::string_view kPlayAnalyticsCategory = "PLAYSCENE";

/// The screen of all three modes, for one stay: the first play, its restarts, the stages after it and rematches. Each
/// group of members names the file that holds it.
class PlayScene final : public VtLayer,
                        public BoardHost,
                        public ShopOwner,
                        public VtPlayGameListener,
                        public RewardListener {
public:
    // PlayScene.cpp
    /// A scene for the play that m_gamemode and m_stageIdx name.
    static RefPtr<Scene> scene();
    PlayScene();
    ~PlayScene() override;
    bool init() override;

    const GameData& getGameData() const { return m_game; }
    StageSolver& getSolver() const { return *m_solver; }
    const PlayScreen& getScreen() const { return *m_ui; }
    bool isMatch() const { return m_mode == GAMEMODE_MULTI; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void update(float dt) override;
    void onTouchesBegan(Touches touches) override;
    void onTouchesEnded(Touches touches) override;
    void onInvited() override { m_game.m_invitedInPlay = true; }
    void initGameTime();
    void resetGameTime(float limit);
    void addGameTime(float seconds);

    // Layout.cpp
    Node* getBoardContainer() override;
    Node* getOverlayLayer() override;
    bool acceptsBoardTouch() const override { return m_touchInput; }

    // flow/PlayStates.cpp
    void stopGame();
    /// Starts the play of m_stageIdx afresh.
    void resetGame();
    void checkStageEvent() override;

    // flow/Overlays.cpp
    void showEffectLayer(EffectLayerKind kind, int value) override;
    void hideEffectLayer() override;

    // flow/Pausing.cpp
    void onPause() override;
    void onResume() override;
    void setPaues(bool pause);
    /// What the pause popup's retry does: a match is given up instead.
    void retryFromPause();
    void noGoldEnd();
    void closeShop() override;
    void refreshGold() override;

    // flow/Leaving.cpp
    void onKeyReleased(KeyCode key) override;
    void loadMenu();
    /// Stops the play, or leaves the match, and loads the menu.
    void OnClick_Stage_End();
    void OnClick_Menu_End() { OnClick_Stage_End(); }
    /// A stage or arcade play ends as lost, through the board; a match is left.
    void OnClick_Game_End();
    void OnClick_Quit_End();
    void OnClick_Quit_Cancel();
    void OnClick_Invite_End();
    void OnClick_Invite_Cancel();
    void OnClick_Pause_GoGameEnd();
    void OnClick_Pause_GoMenu();

    // hud/Refresh.cpp
    void refresh_game_info(bool withMissions, float delay) override;
    void checkStageMoveCnt() override;

    // items/ItemActions.cpp
    /// Hands the play to the search, without spending an item.
    void setAiOn();
    void setAiOff() override;
    void showAutoToggles(bool on) override;
    void showNextViewButton(bool visible) override;
    void showItemBar(ItemState item) override;
    void showItemBuyLayer(ItemBuyKind item);
    void hideItemBuyLayer();
    void OnClick_Shuffle();

    // results/Results.cpp
    void sendSingleAchievement() override;

    // results/ResultButtons.cpp
    void onChangeState(bool available) override;
    void onReward(int amount) override;
    void showRewardPop();

    // match/MatchProtocol.cpp
    void onMessage(const std::string& message) override;
    void checkMultiEvent(bool unreliable, int score, std::string_view text) override;
    void expirePlayClock() override;
    void setTimeOver() override;

    // match/MatchRoom.cpp
    void onSetData(const std::string& event) override;
    void onError(const std::string& error) override;

private:
    // PlayScene.cpp
    void tick(float dt);
    void advanceMatchClocks(float seconds);
    void warn(const RefPtr<VtLayer>& prompt);
    /// The mode as the save record numbers it.
    int saveMode() const { return static_cast<int>(m_mode); }
    bool isPlaying() const { return m_game.m_playState == PlayState::Playing; }

    // Layout.cpp
    void buildHud();
    void buildBoardWindow();
    void buildOverlays();
    void buildResults();

    // flow/PlayStates.cpp
    void initGame();
    void restartGame();
    void setUpPlay(bool stageLoaded);
    void chooseSeats();
    void checkGameStateChangeTimer();
    void checkGameSt();
    void changeGameSt();
    void beginPlay();
    void clearScreen();

    // flow/Overlays.cpp
    void showStartEffect(bool awaitingOpponent);
    void showMissionInfo();
    void showEndInfo(StageEndReason reason);
    void showOppWaitEffect();
    void hideOppWaitEffect();

    // flow/Pausing.cpp
    void pauseGame();
    void resumeGame();

    // flow/Leaving.cpp
    void onBackKeyInPlay();
    void onBackKeyInMatch();

    // hud/Refresh.cpp
    void refresh_mission_info();
    void checkStars();
    void checkTimer();

    // items/ItemActions.cpp
    bool canTakeItem() const;
    void OnClick_Item(ItemBuyKind item);
    void OnClick_Ai();
    void OnClick_Item_Buy();
    void OnClick_gameendnomove_continue();
    bool pay(int price);
    void aiGame();

    // results/Results.cpp
    void finishStage();
    void recordStageClear();
    void finishArcade();
    void recordBestScore();
    std::int64_t storedBestScore() const;
    void showResult(bool cleared);
    void showChestOrResult();
    void checkReviewPrompt();

    // results/ResultButtons.cpp
    void OnClick_result_menu();
    void OnClick_result_retry();
    void OnClick_playerresult_next();
    void disableResultButtons();
    void onClick_RewardPop();
    void open_treasure();
    void get_treasure();
    void close_treasure();

    // match/MatchProtocol.cpp
    void awaitStart();
    void offerMatch();
    void checkinitGameAckMessage();
    void giveUpOnStart();
    void onMatchOffer(int stage);
    void onMatchAccepted();
    void setBattleGame(int stage);
    void onOpponentTurn(const JsonView& message);
    void endMyMatchPlay();
    void onOpponentEnd(bool reply);
    void giveUpOnOpponentEnd();
    void decideByScores();
    void pingTick();
    void checkPingAckMessage();

    // match/MatchEnd.cpp
    void decideEarly(bool won);
    void setMyGiveup();
    void onOpponentGiveUp();
    void showMatchResult();
    void countMatch(MultiResultKind result);
    void countAbandonedMatch();
    void mulit_result_goRetry();
    void multi_result_goMenu();
    void setOppRetry();
    void setOppRetryCheckTimer();

    // match/MatchRoom.cpp
    void onRoomDisconnected();
    void onOpponentOut();
    void refreshRematchButton();

    /// The menu may set m_gamemode anew before this scene has gone.
    const GameMode m_mode = m_gamemode;
    GameData m_game;
    std::unique_ptr<PlayScreen> m_ui;
    RefPtr<PauseLayer> m_pauseLayer;
    std::unique_ptr<StageSolver> m_solver;
    int m_chestLevel = 0;

    PingMonitor m_ping;
    int m_turnsSent = 0;
    int m_lastOpponentTurn = 0;
    /// The room has reported that the player, or the opponent, has left.
    bool m_myOut = false;
    bool m_oppOut = false;
    /// The link broke, or the opponent fell silent: a match that was not decided by then is not counted.
    bool m_linkLost = false;
};

}  // namespace orb
