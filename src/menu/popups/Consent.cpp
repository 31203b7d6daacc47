/*
 * Leads the player from the consent popup through a notice to the end of the game if consent is
 * refused. Refusal takes two steps, and only the second records it.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "menu/MenuScene.h"
#include "menu/panels/OptionPanel.h"
#include "services/consent/GdprManager.h"
#include "services/consent/GdprPopLayer.h"

namespace orb {

void MenuScene::onClick_Gdpr() {
    // Without a slide, so the panel and its backdrop are gone before the popup appears.
    m_optionPanel->hideAtOnce();
    const auto popup = GdprPopLayer::createConsent();
    // Agreeing is the button without a handler; only the other one leads on.
    popup->addNoBtn("gdpr/bt_agree_b.webp", {180, 130}, nullptr);
    popup->addYesBtn("gdpr/bt_disagree.webp", {500, 130}, [this] { onClick_DisAgree(); });
    addLayer(popup);
}

void MenuScene::onClick_DisAgree() {
    const auto popup = GdprPopLayer::createNotice();
    popup->addYesBtn("gdpr/bt_yes.webp", {180, 130}, [this] { onClick_Gdpr_Notice_Yes(); });
    popup->addNoBtn("gdpr/bt_no.webp", {500, 130}, nullptr);
    addLayer(popup);
}

void MenuScene::onClick_Gdpr_Notice_Yes() {
    // Recorded before the waits, ahead of the request to end.
    GdprManager::getInstance()->setDisAgree();
    // The first wait outlasts the popup, whose removal turns input back on.
    runAction(act::sequence(act::delay(0.02f), act::call([this] { onDisAgreeStart(); }), act::delay(0.3f),
                            act::call([] { director().requestEnd(); })));
}

void MenuScene::onDisAgreeStart() {
    setInputEnabled(false);
    m_entered = false;
}

}  // namespace orb
