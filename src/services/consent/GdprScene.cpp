/*
 * Shows the consent popup at once if the country is known, and otherwise polls the address check
 * behind a loading panel. The flags in GdprManager are the only link to that check: onTimer waits
 * for m_ipCheckPending to clear, then lets m_popupDue choose between the popup and the splash.
 */
#include "services/consent/GdprScene.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "services/consent/GdprManager.h"
#include "services/consent/GdprPopLayer.h"
#include "services/splash/Logo.h"

namespace orb {
namespace {

constexpr Color4 kPanelGrey{166, 166, 166, kOpaque};
constexpr float kFadeSeconds = 0.1f;

GdprManager& consent() {
    return *GdprManager::getInstance();
}

void goToSplash() {
    director().replaceScene(Logo::scene(), kFadeSeconds);
}

}  // namespace

bool GdprScene::init() {
    if (!VtLayer::init()) return false;
    if (consent().m_countryUnknown) {
        addLoadingPanel();
    } else {
        addGdrpPopup();
    }
    return true;
}

void GdprScene::addLoadingPanel() {
    m_loadingPanel = add(LayerColor::create(kPanelGrey, kDesignSize));
    // If the check has already ended, the panel stays hidden and the first onTimer call moves on.
    m_loadingPanel->setVisible(consent().m_ipCheckPending);
    Sprite* spinner = m_loadingPanel->add(Sprite::create("gdpr/loading.webp"), kScreenCenter);
    spinner->runAction(act::forever(act::rotateBy(1, -360)));
}

void GdprScene::addGdrpPopup() {
    const RefPtr<GdprPopLayer> popup = GdprPopLayer::createConsent();
    // The handlers are static members, so the popup holds no pointer to this scene through them.
    popup->addOkBtn("gdpr/bt_agree_a.webp", {338, 130}, onClick_Agree_Start);
    popup->setHideClickFunc(onClick_NoAgree_End);
    addLayer(popup);
}

void GdprScene::onEnterTransitionDidFinish() {
    VtLayer::onEnterTransitionDidFinish();
    // Polling starts only after the entering transition, so onTimer cannot replace the scene in
    // the middle of it. With a known country there is no panel and nothing to poll.
    if (m_loadingPanel) schedule(&GdprScene::onTimer, kFrameTime);
}

void GdprScene::onExitTransitionDidStart() {
    VtLayer::onExitTransitionDidStart();
    unschedule(&GdprScene::onTimer);
}

void GdprScene::onTimer() {
    if (consent().m_ipCheckPending) return m_loadingPanel->setVisible(true);
    // Stopped before either outcome, or the next frame would add a second popup or replace the
    // scene again.
    unschedule(&GdprScene::onTimer);
    if (!consent().m_popupDue) return goToSplash();
    m_loadingPanel->setVisible(false);
    addGdrpPopup();
}

void GdprScene::onKeyReleased(KeyCode key) {
    if (isBackKey(key) && !consent().m_ipCheckPending) onClick_NoAgree_End();
}

void GdprScene::onClick_DetailView() {
    consent().goDetailView();
}

void GdprScene::onClick_Agree_Start() {
    consent().setAgree();
    goToSplash();
}

void GdprScene::onClick_NoAgree_End() {
    director().requestEnd();
}

}  // namespace orb
