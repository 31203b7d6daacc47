/*
 * Chooses the scenes between launch and menu; AgreeScene comes back in through sceneAfterTerms
 * once the terms are accepted.
 */
#include "services/Opening.h"

#include "app/AppManager.h"
#include "app/device/Language.h"
#include "services/consent/AgreeScene.h"
#include "services/consent/GdprManager.h"
#include "services/consent/GdprScene.h"
#include "services/promotion/CrossManager.h"
#include "services/splash/Logo.h"

namespace orb {

RefPtr<Scene> firstScene() {
    // Runs before the choice, since sceneAfterTerms reads the same manager's flags to decide
    // between consent and splash.
    GdprManager::getInstance()->checkGdprOn();
    return currentLanguage() == kKorean && !app().getAgree() ? AgreeScene::scene() : sceneAfterTerms();
}

RefPtr<Scene> sceneAfterTerms() {
    CrossManager::getInstance()->setNotiOnKoreanAppname(app().getstringDataStr("appname"));
    const GdprManager& consent = *GdprManager::getInstance();
    return consent.m_ipCheckPending || consent.m_popupDue ? GdprScene::scene() : Logo::scene();
}

}  // namespace orb
