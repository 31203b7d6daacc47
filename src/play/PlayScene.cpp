/*
 * Runs the play scene: it sets up the players, creates the interface and the solver, and passes
 * time and touches on to them. init() builds the nodes first, then the solver, then starts the
 * game. Each frame tick() drives the solver, while update() advances the players' clocks if the
 * solver says they run. Ads, music and the app manager's listeners follow the enter and exit
 * hooks, and the destructor leaves a match still in progress.
 */
#include "play/PlayScene.h"

#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "board/StageSolver.h"
#include "play/PlayScreen.h"
#include "play/flow/Ads.h"
#include "play/match/MatchMessages.h"
#include "play/pause/PauseLayer.h"

namespace orb {
namespace {

/// By GameMode.
constexpr std::array kScreenNames{"PLAY_STAGE", "PLAY_MULTI", "PLAY_ARCADE"};

}  // namespace

RefPtr<Scene> PlayScene::scene() {
    const RefPtr<PlayScene> layer = createLayer<PlayScene>();
    // Only a layer that was really created is registered and marks play as active.
    if (layer) {
        app().addVtPlayGameListener(layer);
        app().m_playActive = true;
    }
    return Scene::create(layer);
}

PlayScene::PlayScene() : ShopOwner(*this, kPlayAnalyticsCategory), m_ui(std::make_unique<PlayScreen>()) {
    // Done before saveSaveData(), so that newly unlocked items are saved with the rest.
    if (m_mode == GAMEMODE_STAGE) unlockItemsForStage(m_stageIdx);
    app().saveSaveData();
    m_game.m_me.setUserInfo(app().m_myInfo);
    m_game.m_opp.setUserInfo(app().m_oppInfo);
    // Outside a match the opponent gets a fixed name and country in place of those from m_oppInfo.
    if (!isMatch()) {
        m_game.m_opp.m_name = "Computer";
        m_game.m_opp.m_country = "com";
    }
    // tick() uses m_solver without a check, so init() has to create the solver before this timer
    // first fires.
    schedule(&PlayScene::tick, kFrameTime);
    schedule(&PlayScene::checkGameStateChangeTimer, kFrameTime);
}

PlayScene::~PlayScene() {
    // Covers a layer that was registered by scene() but never got its exit hook; after a normal
    // exit this is a second removal.
    app().removeVtPlayGameListener(this);
    app().m_holdMessages = false;
    if (isMatch()) {
        countAbandonedMatch();
        leaveMatch();
    }
}

bool PlayScene::init() {
    if (!VtLayer::init(true)) return false;
    buildHud();
    buildBoardWindow();
    buildOverlays();
    m_pauseLayer = createLayer<PauseLayer>(*this);
    // Follows buildBoardWindow(), because the solver receives this scene, and getBoardContainer()
    // and getOverlayLayer() have their nodes only from then on. initGame() comes after it in turn.
    m_solver = std::make_unique<StageSolver>(*this);

    scheduleUpdate();
    if (isMatch()) schedule(&PlayScene::pingTick, PingMonitor::kInterval);
    initGame();
    refresh_game_info(true, 0);
    reportScreen(kScreenNames.at(saveMode()));
    return true;
}

void PlayScene::onEnter() {
    VtLayer::onEnter();
    // The back key waits for the end of the fade.
    m_entered = false;
}

void PlayScene::onEnterTransitionDidFinish() {
    VtLayer::onEnterTransitionDidFinish();
    hideMidAd();
    app().playBackgroundTrack(kPlayMusic);
    if (isMatch()) {
        hideAd();
    } else {
        showAd(0);
    }
    app().m_rewardListener = this;
    getRewardVideoState();
    app().setMainLayer(this);
}

void PlayScene::onExitTransitionDidStart() {
    app().removeVtPlayGameListener(this);
    app().m_playActive = false;
    app().setMainLayer(nullptr);
    app().stopBackgroundTrack();
    hideAd();
    hideMidAd();
    // An invitation, marked by any of these three flags, holds back the interstitial on the way
    // out.
    if (!m_game.m_invitedInPlay && !app().m_invited && !app().m_invitedAtLogin) showInterstitialIfDue();
    VtLayer::onExitTransitionDidStart();
    app().m_rewardListener = nullptr;
    app().saveAndSync();
}

void PlayScene::onExit() {
    hideAd();
    VtLayer::onExit();
}

void PlayScene::tick(float dt) {
    m_solver->onTimer(dt);
}

void PlayScene::update(float dt) {
    // The game clocks run on the solver's time: at a speed factor of 2, a frame of 0.02 s takes
    // 0.04 s off them.
    const float seconds = dt * m_solver->getSpeedFactor();
    const bool clockRuns = m_solver->isStarted() && m_solver->isGameClockOn();
    if (!isMatch()) {
        // The result is dropped here, so running out of time has no effect at this point; in a
        // match, advanceMatchClocks() acts on it.
        if (clockRuns) m_game.m_me.checkGameTime(m_game.m_me.m_seat, seconds);
        return;
    }
    // Refreshed only while the intro shows. The pointer is valid because isMatch() was checked
    // above.
    if (m_ui->matchIntro->layer->isVisible()) m_ui->matchIntro->showCountdown(m_solver->getMissionInfoClock());
    if (clockRuns) advanceMatchClocks(seconds);
    checkTimer();
}

void PlayScene::advanceMatchClocks(float seconds) {
    m_game.m_opp.checkGameTime(m_game.m_opp.m_seat, seconds);
    // Only the player's own clock can end the match here; the opponent's result is ignored.
    if (!m_game.m_me.checkGameTime(m_game.m_me.m_seat, seconds)) setTimeOver();
}

void PlayScene::initGameTime() {
    m_game.m_me.initGameTime();
    m_game.m_opp.initGameTime();
}

// Both players get the same limit, as they do with initGameTime() and addGameTime(), so the clocks
// change together.
void PlayScene::resetGameTime(float limit) {
    m_game.m_me.resetGameTime(limit);
    m_game.m_opp.resetGameTime(limit);
}

void PlayScene::addGameTime(float seconds) {
    m_game.m_me.addGameTime(seconds);
    m_game.m_opp.addGameTime(seconds);
}

void PlayScene::onTouchesBegan(Touches /*touches*/) {
    if (isPlaying()) m_solver->MouseDown();
}

void PlayScene::onTouchesEnded(Touches /*touches*/) {
    // Passed on without the isPlaying() test, so a press that began during play is still released
    // if play has stopped meanwhile.
    m_solver->MouseUp();
}

void PlayScene::warn(const RefPtr<VtLayer>& prompt) {
    addLayer(prompt);
    app().playSoundEffect("POP_WARN");
}

}  // namespace orb
