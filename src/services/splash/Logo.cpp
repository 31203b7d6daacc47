/*
 * Shows the logo, then hands over to the more-games screen or the menu. The timer runs from the
 * end of the enter transition until the time is up or the exit transition starts, so the fade-in
 * does not count towards the showing.
 */
#include "services/splash/Logo.h"

#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "app/resources/LoadingLayer.h"
#include "engine/scene/Director.h"
#include "services/promotion/CrossManager.h"
#include "services/promotion/MoreManager.h"
#include "services/promotion/MoreScene.h"

namespace orb {
namespace {

constexpr float kTickSeconds = 0.5f;
constexpr float kShowSeconds = 3.1f;
constexpr float kFadeSeconds = 0.5f;

/// The catalogue is asked last, because asking spends the launch's chance.
bool isMoreGamesDue() {
    return !app().m_invitedAtLogin && app().getPlayCnt() > 1 && MoreManager::getInstance()->isMoreViewOk();
}

}  // namespace

bool Logo::init() {
    if (!VtLayer::init(Color4{255, 255, 255, kOpaque})) return false;
    add(makeSprite("logo/logo_m.webp"), kScreenCenter);
    reportScreen("LOGO");
    return true;
}

void Logo::onEnterTransitionDidFinish() {
    VtLayer::onEnterTransitionDidFinish();
    schedule(&Logo::timer, kTickSeconds);
}

void Logo::onExitTransitionDidStart() {
    VtLayer::onExitTransitionDidStart();
    unschedule(&Logo::timer);
}

void Logo::timer(float dt) {
    m_elapsed += dt;
    // If each tick adds 0.5, six give 3.0 and fall short, so the seventh leaves at 3.5.
    if (m_elapsed < kShowSeconds) return;
    // Stops the timer first, so that a further tick cannot replace the scene twice.
    unschedule(&Logo::timer);
    m_touchInput = false;
    if (!isMoreGamesDue()) return loadScene(this, LoadTarget::Menu);
    director().replaceScene(MoreScene::scene(), kFadeSeconds);
    CrossManager::getInstance()->setCrossCDNEnable(false);
}

}  // namespace orb
