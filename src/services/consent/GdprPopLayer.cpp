/*
 * Builds the consent popup from a board picture, adds buttons to it and routes each press or the
 * back key to the handler stored for it. The two public factories go through createWithText, which
 * draws on m_board at once and so relies on create() having run init(). The add…Btn methods store
 * their handler first and then place the button.
 */
#include "services/consent/GdprPopLayer.h"

#include "services/consent/GdprScene.h"

namespace orb {
namespace {

constexpr Color3 kPressedTint{125, 147, 185};
constexpr int kCloseButtonZ = 100;

}  // namespace

RefPtr<GdprPopLayer> GdprPopLayer::createWithText(std::string_view title, Vec2 titleAt, std::string_view content) {
    RefPtr<GdprPopLayer> popup = create();
    popup->m_board->add(Sprite::create(title), titleAt);
    popup->m_board->add(Sprite::create(content), {338, 435});
    popup->addExtraBtn("gdpr/learnmore.webp", {575, 280}, GdprScene::onClick_DetailView);
    return popup;
}

RefPtr<GdprPopLayer> GdprPopLayer::createConsent() {
    return createWithText("gdpr/title_gdpr.webp", {330, 612}, "gdpr/content_gdpr.webp");
}

RefPtr<GdprPopLayer> GdprPopLayer::createNotice() {
    return createWithText("gdpr/title_notice.webp", {338, 612}, "gdpr/content_notice.webp");
}

bool GdprPopLayer::init() {
    if (!PopupLayer::init()) return false;
    m_board = add(Sprite::create("gdpr/board.webp"), kScreenCenter);
    // The button is wired to m_hideHandler while that is still empty; setHideClickFunc fills it in
    // later. It starts hidden, so a popup that wants a visible cross has to show it itself.
    m_closeBtn =
        m_board->add(hidden(anchored(makeImageButton("gdpr/bt_close.webp", answerWith(m_hideHandler)), {0, 0})),
                     {580, 585}, kCloseButtonZ);
    return true;
}

GxTouchSprite* GdprPopLayer::addButton(std::string_view file, Vec2 at, ClickHandler handler) {
    GxTouchSprite* button = m_board->add(GxTouchSprite::create(file, std::move(handler)), at);
    button->setSelectedImageAutoCreate(kPressedTint);
    return button;
}

// One handler is stored per kind of button, so a second call replaces the first one's handler.
GxTouchSprite* GdprPopLayer::addYesBtn(std::string_view file, Vec2 at, PopupButtonHandler handler) {
    setYesClickFunc(std::move(handler));
    return addButton(file, at, answerWith(m_yesHandler));
}

GxTouchSprite* GdprPopLayer::addNoBtn(std::string_view file, Vec2 at, PopupButtonHandler handler) {
    setNoClickFunc(std::move(handler));
    return addButton(file, at, answerWith(m_dismissHandler));
}

GxTouchSprite* GdprPopLayer::addOkBtn(std::string_view file, Vec2 at, PopupButtonHandler handler) {
    setOkClickFunc(std::move(handler));
    return addButton(file, at, answerWith(m_okHandler));
}

GxTouchSprite* GdprPopLayer::addExtraBtn(std::string_view file, Vec2 at, PopupButtonHandler handler) {
    setExtraClickFunc(std::move(handler));
    // Uses run() in place of answerWith(), so the popup stays up behind whatever the handler
    // opens.
    return addButton(file, at, clickHandler([this] { run(m_extraHandler); }));
}

void GdprPopLayer::onKeyReleased(KeyCode key) {
    if (!isBackKey(key)) return;
    OnClick_Hide_End();
    // A consent popup without a "no" button has no dismiss handler, so here the back key falls to
    // the hide handler, which GdprScene sets to quit.
    run(m_dismissHandler ? m_dismissHandler : m_hideHandler);
}

}  // namespace orb
