/*
 * Carries the menu from creation to exit. scene() registers the layer with the app manager, the
 * constructor starts the clock refresh and may count a login day, and init() pays a pending reward
 * and builds the nodes. The reward listener and main layer are set only when the entering
 * transition has finished. When the exit transition starts, stopListening() undoes these
 * registrations and the save data is written; a pause writes it too.
 */
#include <utility>

#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "menu/MenuScene.h"
#include "menu/Style.h"

namespace orb {
namespace {

constexpr float kClockInterval = 0.1f;

void saveEverything() {
    app().saveSaveData();
    app().saveSaveDataInfo();
}

// The count before today picks the slot. A first login has days = 0, so slot 0 is marked and the
// count becomes 1; after kAttendanceDays logins the slot is 0 again, and the old marks are cleared
// before the new one is set.
void markAttendance() {
    const int days = saveInfo().loginDays();
    saveInfo().setLoginDays(days + 1);
    const int day = days % kAttendanceDays;
    if (day == 0) saveInfo().clearAttendance();
    saveInfo().setAppData(SaveInfoGroup::Attendance, day, 1);
}

}  // namespace

RefPtr<Scene> MenuScene::scene() {
    const RefPtr<MenuScene> menu = createLayer<MenuScene>();
    app().addVtPlayGameListener(menu);
    app().m_menuActive = true;
    return Scene::create(menu);
}

MenuScene::MenuScene() : ShopOwner(*this, "MENU") {
    schedule(&MenuScene::refresh_timeui, kClockInterval);
    // The exchange sets the flag even when checkLogIn() returns false, so later menus skip the
    // count as long as the flag stays set.
    if (!std::exchange(app().m_firstMenuDone, true) && app().checkLogIn()) countLoginDay();
}

MenuScene::~MenuScene() {
    hideMidAd();
    // A menu whose scene was dropped before it ran has seen none of the exit hooks.
    if (AppManager* manager = AppManager::existing()) manager->removeVtPlayGameListener(this);
}

void MenuScene::countLoginDay() {
    markAttendance();
    // Read before treasureEventCheck(), which may change it. The popup is due only when the event
    // goes from off to on here, not when it was already running.
    const bool eventWasOn = saveData().getEventOn();
    app().treasureEventCheck();
    m_treasurePopDue = !eventWasOn && saveData().getEventOn();
    saveEverything();
}

bool MenuScene::init() {
    if (!VtLayer::init()) return false;
    takePendingReward();

    buildMap();
    // The next four build methods add to this layer, so it has to be created before them.
    m_uiLayer = add(Node::create());
    buildTopBar();
    buildModePanel();
    buildCounters();
    buildDayGiftButton();
    buildPopups();
    buildPanels();
    checkGoogleLogin();

    reportScreen("MENU");
    app().setYoutubeShowOn(!app().getYoutubeShowOn());
    return true;
}

void MenuScene::takePendingReward() {
    if (app().m_pendingReward <= 0) return;
    // Takes the amount and zeroes it in one step, so the next menu does not pay it again.
    saveData().addGold(std::exchange(app().m_pendingReward, 0));
    app().saveSaveData();
}

void MenuScene::onEnter() {
    VtLayer::onEnter();
    m_entered = false;
    checkGoogleInvite();
    app().m_invitedAtLogin = false;
    hideMidAd();
    checkPopUpProcess();
}

void MenuScene::onEnterTransitionDidFinish() {
    VtLayer::onEnterTransitionDidFinish();
    app().playBackgroundTrack(kMenuMusic);
    checkGoogleLogin();
    app().m_rewardListener = this;
    // The question makes the host report the state to the listener.
    getRewardVideoState();
    app().setMainLayer(this);
}

void MenuScene::onExitTransitionDidStart() {
    VtLayer::onExitTransitionDidStart();
    app().stopBackgroundTrack();
    stopListening();
    saveEverything();
}

// Leaves the app manager without a pointer to this layer as listener or main layer, and drops the
// two end callbacks. The destructor removes the play game listener once more for menus that never
// got this far.
void MenuScene::stopListening() {
    AppManager& manager = app();
    manager.removeVtPlayGameListener(this);
    manager.m_menuActive = false;
    manager.m_rewardListener = nullptr;
    manager.setMainLayer(nullptr);
    manager.setVTDoorEndCallback(nullptr);
    manager.setVTCouponEndCallback(nullptr);
}

void MenuScene::onPause() {
    saveEverything();
}

void MenuScene::onResume() {
    checkPopUpProcess();
    refresh_ui();
}

}  // namespace orb
