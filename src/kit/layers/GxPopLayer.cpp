/*
 * Builds a message box on one panel that holds the close button, the message, an optional picture
 * and the answer buttons. Every button is wired through answerWith, which closes the popup and
 * then runs the handler held in a member slot. The size should be settled first, because buttons
 * and pictures are placed by the size at the time and do not follow a later change.
 */
#include "kit/layers/GxPopLayer.h"

#include <algorithm>

#include "kit/util/Text.h"

namespace orb {
namespace {

constexpr Rect kPanelMiddle{325, 225, 2, 2};
constexpr float kPanelBorder = 21;
constexpr float kMessageMargin = 20;
constexpr float kMessageFontSize = 28;
constexpr Color3 kPressedTint{200, 200, 200};

constexpr int kPanelZ = 1;
constexpr int kBackgroundZ = 5;
constexpr int kMessageZ = 7;
constexpr int kCloseButtonZ = 100;

// Maps a fraction to a point along a panel side, shifted by the border and the inset: half of a
// 653 side is 21 + 14 + 0.5 * (653 - 42) = 340.5. Fractions outside 0 to 1 are clamped.
float messageOffset(float fraction, float side) {
    constexpr float kInset = 14;
    return kPanelBorder + kInset + std::clamp(fraction, 0.0f, 1.0f) * (side - 2 * kPanelBorder);
}

// Made without a callback, which addAnswer sets once the handler is in its slot.
RefPtr<GxTouchSprite> fileButton(std::string_view normal, std::string_view pressed) {
    return GxTouchSprite::create(normal, pressed, {}, nullptr);
}

RefPtr<GxTouchSprite> frameButton(std::string_view normal, std::string_view pressed) {
    return GxTouchSprite::createWithSpriteFrameName(normal, pressed, {}, nullptr);
}

}  // namespace

RefPtr<GxPopLayer> GxPopLayer::createBare(std::string_view message, Size size) {
    RefPtr<GxPopLayer> popup = create();
    popup->setPopSize(size);
    popup->hide_Back_Btn();
    // Only this path turns "|" into line breaks; setMessage shows its text as given.
    popup->setMessage(vtutils::withLineBreaks(message));
    return popup;
}

RefPtr<GxPopLayer> GxPopLayer::createYesNo(std::string_view message, PopupButtonHandler yes, PopupButtonHandler no,
                                           Size size) {
    RefPtr<GxPopLayer> popup = createBare(message, size);
    // Yes stands on the right and no on the left: at the default width of 653, at x 489.75 and
    // 163.25.
    popup->addYesBtnFrame("common/btn_yes.webp", {size.width * 0.75f, kButtonY}, std::move(yes));
    popup->addNoBtnFrame("common/btn_no.webp", {size.width * 0.25f, kButtonY}, std::move(no));
    return popup;
}

RefPtr<GxPopLayer> GxPopLayer::createOk(std::string_view message, PopupButtonHandler ok, Size size) {
    RefPtr<GxPopLayer> popup = createBare(message, size);
    popup->addOkBtnFrame("common/btn_ok.webp", {size.width / 2, kButtonY}, std::move(ok));
    return popup;
}

bool GxPopLayer::init() {
    if (!PopupLayer::init()) return false;
    m_panel = add(NineSliceSprite::createWithSpriteFrameName("common/popup_panel.webp", kPanelMiddle), kScreenCenter,
                  kPanelZ);
    // The callback refers to the slot and not to its present content, so a handler given later to
    // setHideClickFunc still takes effect.
    m_closeButton = m_panel->add(makeButton("common/btn_close.webp", answerWith(m_hideHandler)), kCloseButtonZ);
    m_closeButton->setAnchorPoint({0, 0});
    m_message = m_panel->add(Label::create("", kMessageFontSize), kMessageZ);
    // Must come last, as it places the panel, the close button and the message made above.
    setPopSize(kDefaultSize);
    return true;
}

// Also undoes earlier calls of setMessagePositionX, setMessagePositionY and setMessageDimension,
// so call those afterwards. Answer buttons and the picture stay where they are.
void GxPopLayer::setPopSize(Size size) {
    m_panel->setContentSize(size);
    // The button is anchored at its lower-left corner, which at the default size lands on (578,
    // 378).
    m_closeButton->setPosition({size.width - 75, size.height - 75});
    m_message->setPosition(size.center() + Vec2(0, 40));
    // Leaves 41 free on both sides: a panel 653 wide gives the text 571.
    m_message->setDimensions({size.width - 2 * (kPanelBorder + kMessageMargin), 0});
}

// The fractions are turned into a fixed position now, from the present panel size.
void GxPopLayer::setBackground(const RefPtr<Node>& picture, Vec2 fraction) {
    m_panel->add(picture, {fraction.x * getPopSize().width, fraction.y * getPopSize().height}, kBackgroundZ);
}

void GxPopLayer::setMessagePositionX(float fraction) {
    m_message->setPositionX(messageOffset(fraction, getPopSize().width));
}

void GxPopLayer::setMessagePositionY(float fraction) {
    m_message->setPositionY(messageOffset(fraction, getPopSize().height));
}

// Shared by all six add methods. Each kind of answer has a single slot, so a second button of the
// same kind replaces the handler for the first one too.
GxTouchSprite* GxPopLayer::addAnswer(Answer& answer, PopupButtonHandler handler, const RefPtr<GxTouchSprite>& button,
                                     Vec2 at) {
    answer.handler = std::move(handler);
    // Binds the member and not the parameter: the callback keeps a reference, and the parameter is
    // gone after this call.
    button->setCallBack(answerWith(answer.handler));
    if (!button->getSelectedImage()) button->setSelectedImageAutoCreate(kPressedTint);
    // The answer's z of 20, 30 or 40 puts the button above the message at 7 and below the close
    // button at 100.
    return m_panel->add(button, at, answer.z);
}

GxTouchSprite* GxPopLayer::addYesBtn(std::string_view file, Vec2 at, PopupButtonHandler handler,
                                     std::string_view pressed) {
    return addAnswer(m_yes, std::move(handler), fileButton(file, pressed), at);
}

GxTouchSprite* GxPopLayer::addNoBtn(std::string_view file, Vec2 at, PopupButtonHandler handler,
                                    std::string_view pressed) {
    return addAnswer(m_no, std::move(handler), fileButton(file, pressed), at);
}

GxTouchSprite* GxPopLayer::addOkBtn(std::string_view file, Vec2 at, PopupButtonHandler handler,
                                    std::string_view pressed) {
    return addAnswer(m_ok, std::move(handler), fileButton(file, pressed), at);
}

GxTouchSprite* GxPopLayer::addYesBtnFrame(std::string_view frame, Vec2 at, PopupButtonHandler handler,
                                          std::string_view pressed) {
    return addAnswer(m_yes, std::move(handler), frameButton(frame, pressed), at);
}

GxTouchSprite* GxPopLayer::addNoBtnFrame(std::string_view frame, Vec2 at, PopupButtonHandler handler,
                                         std::string_view pressed) {
    return addAnswer(m_no, std::move(handler), frameButton(frame, pressed), at);
}

GxTouchSprite* GxPopLayer::addOkBtnFrame(std::string_view frame, Vec2 at, PopupButtonHandler handler,
                                         std::string_view pressed) {
    return addAnswer(m_ok, std::move(handler), frameButton(frame, pressed), at);
}

void GxPopLayer::onKeyReleased(KeyCode key) {
    if (!isBackKey(key)) return;
    // Closing first marks the popup as answered, so the handler of setNoClickFunc does not run as
    // it goes away.
    OnClick_Hide_End();
    run(m_no.handler);
    // With the close button hidden, a box from createOk runs its ok handler here, while one from
    // createYesNo has run its no handler above and finds this slot empty.
    run(m_closeButton->isVisible() ? m_hideHandler : m_ok.handler);
}

}  // namespace orb
