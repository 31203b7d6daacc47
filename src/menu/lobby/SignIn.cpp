/*
 * Runs menu actions that need a signed-in player. If nobody is signed in, the action is kept in
 * m_pendingAction while the login screen opens, and onLoginSuccess picks it up. Opening a service
 * screen locks touch input, which a login result or a timer releases.
 */
#include <utility>

#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "app/online/Commands.h"
#include "menu/MenuScene.h"
#include "menu/panels/SidePanel.h"

namespace orb {
namespace {

constexpr float kTouchLockTime = 3;

}  // namespace

void MenuScene::runSignedIn(PendingGoogleAction action) {
    if (!app().m_signedIn) return showGoogleLoginPopup(action);
    switch (action) {
        case PendingGoogleAction::StartMatch: return openServiceScreen("startmatch");
        case PendingGoogleAction::ShowAchievements: return sendGameCommand("googleachivement");
        case PendingGoogleAction::ShowLeaderboards: return sendGameCommand("googleleaderboard");
        case PendingGoogleAction::None: return;
    }
}

void MenuScene::sendSignedIn(std::string_view command) {
    // Passing None means that the command is not sent after the login; the player has to tap
    // again.
    if (!app().m_signedIn) return showGoogleLoginPopup(PendingGoogleAction::None);
    sendGameCommand(command);
}

void MenuScene::showGoogleLoginPopup(PendingGoogleAction then) {
    m_pendingAction = then;
    OnClick_GooLogin_End();
}

void MenuScene::OnClick_GooLogin_End() {
    hideMidAd();
    openServiceScreen("googlelogin");
}

void MenuScene::openServiceScreen(std::string_view command) {
    m_touchInput = false;
    // Gives touch input back even if the service never answers.
    scheduleOnce(&MenuScene::changeTouchEnable, kTouchLockTime);
    sendGameCommand(command);
}

void MenuScene::changeTouchEnable() {
    // Under a modal layer the lock stays as it is, so the timer cannot wake the buttons behind a
    // popup.
    if (!isUpLayerExistAndModal()) m_touchInput = true;
}

void MenuScene::checkGoogleLogin() {
    m_sidePanel->setSignedIn(app().m_signedIn);
    changeTouchEnable();
    refresh_ui();
}

void MenuScene::onLoginSuccess() {
    // This releases the touch lock, so it must come before runSignedIn, which may set the lock
    // again for a match.
    checkGoogleLogin();
    const PendingGoogleAction action = std::exchange(m_pendingAction, PendingGoogleAction::None);
    // Without this check, a success that left the player signed out would open the login again.
    if (app().m_signedIn) runSignedIn(action);
}

void MenuScene::onLoginFail() {
    checkGoogleLogin();
    m_pendingAction = PendingGoogleAction::None;
}

bool MenuScene::checkGoogleInvite() {
    // Reading a flag clears it, so each invitation is answered once. If both are set, the second
    // waits for the next call.
    if (std::exchange(app().m_invitedAtLogin, false)) {
        sendGameCommand("gcminviteedok");
    } else if (std::exchange(app().m_invited, false)) {
        sendGameCommand("googleinviteedok");
    } else {
        return false;
    }
    return true;
}

}  // namespace orb
