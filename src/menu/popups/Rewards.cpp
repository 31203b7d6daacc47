/*
 * Handles two rewards that come from outside: the gold of the gift door and the gift of a coupon
 * code. In both, the app manager holds the reply: the scene resets its fields, starts the
 * connection, and reads them in the callback. The fields are reset to "nothing received", so a
 * reply that leaves them alone ends in an error notice. Neither callback here credits anything;
 * they only tell the player the result.
 */
#include <array>
#include <string>

#include <fmt/format.h>

#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "kit/layers/GxPopLayer.h"
#include "menu/MenuScene.h"
#include "menu/Style.h"
#include "menu/panels/OptionPanel.h"

namespace orb {
namespace {

constexpr std::size_t kCouponLength = 16;
constexpr int kUnknownCouponType = -1;
constexpr int kCouponAccepted = 0;
constexpr int kCouponInvalid = 1;

struct CouponGift {
    int gold;
    int vipDays;
};

// Indexed by the coupon type in the reply: type 1 announces 400 and 3 days. A new type needs an
// entry here, as the lookup checks its bounds.
constexpr std::array<CouponGift, 5> kCouponGifts{{{200, 1}, {400, 3}, {50, 0}, {50, 3}, {100, 3}}};

// A gift without VIP days leaves that line out, as with {50, 0}.
std::string couponGiftText(CouponGift gift) {
    const std::string vipLine = gift.vipDays > 0 ? fmt::format("{} day VIP!!\n", gift.vipDays) : "";
    return fmt::format("{} Ruby!!\n{} {}", gift.gold, vipLine, localText("coupon_ok"));
}

// Result 3 uses "coupon_error03"; an unlisted one such as 7 falls back to "coupon_error01", but
// the brackets still show 7.
std::string couponErrorText(int result, int type) {
    const bool known = (result >= 1 && result <= 4) || result == 98 || result == 99;
    const std::string key = fmt::format("coupon_error{:02}", known ? result : kCouponInvalid);
    return fmt::format("{}\n( {},{} )", localText(key), result, type);
}

/// A field that shows the code, and above the popup, clear of the keyboard, the box in which it is typed.
void addCouponField(GxPopLayer& popup) {
    const auto box = EditBox::create({480, 51}, NineSliceSprite::createWithSpriteFrameName("common/userid.webp"), 16);
    // Captures a plain pointer, since the panel keeps the box as its child; the button therefore
    // holds no reference of its own.
    const auto edit = [box = box.get()] {
        hideMidAd();
        box->setVisible(true);
        box->openKeyboard();
    };
    Node* field = popup.getPanel()->add(popup.makeButton("common/userid.webp", edit, {.sound = kNoSound}), {204, 371});
    Label* code = field->add(Label::create("", 16, {240, 51}), field->getContentSize().center());

    // Starts hidden; a tap on the field reveals it, and the return listener hides it again.
    popup.getPanel()->add(hidden(box), {244, 500});
    // A tap outside the box ends the editing, so its button needs no handler.
    box->add(anchored(scaled(makeSprite("common/btn_ok.webp"), 0.7f), kAnchorLeft), {490, 25});
    box->setMaxLength(kCouponLength);
    box->setReturnListener([code](EditBox& edited) {
        // Stored in the manager because couponSend passes no code along.
        app().m_couponCode = edited.getText();
        code->setString(app().m_couponCode);
        edited.setVisible(false);
        showMidAd(0);
    });
}

}  // namespace

void MenuScene::onClick_uuid() {
    app().m_doorGold = 0;
    app().connectDoor([this] { receivedGift(); });
}

void MenuScene::receivedGift() {
    m_optionPanel->hideAtOnce();
    const int gold = app().m_doorGold;
    // With gold the message stays empty, and the pictures and the amount below take its place.
    Node* panel = showNotice(gold == 0 ? localText("no_reward_error") : "", 0.6f)->getPanel();
    if (gold == 0) return;
    panel->add(makeSprite("common/popup_text_reward.webp"), {344, 362});
    panel->add(makeSprite("common/coin.webp"), {272, 240});
    panel->add(anchored(makeNumber(59, std::to_string(gold)), kAnchorLeft), {346, 236});
}

// The reset happens here and not in showCouponInput, which only builds the popup.
void MenuScene::onClick_Coupon() {
    app().m_couponCode.clear();
    app().m_couponType = kUnknownCouponType;
    app().m_couponResult = kCouponInvalid;
    showCouponInput();
}

void MenuScene::showCouponInput() {
    const auto popup = GxPopLayer::create();
    popup->setMessage(localText("coupon_input"));
    popup->setMessagePositionY(0.55f);
    popup->addOkBtnFrame("common/btn_ok.webp", {popup->getPopSize().width / 2, GxPopLayer::kButtonY},
                         [this] { couponSend(); });
    addCouponField(*popup);
    addLayer(popup);
}

void MenuScene::couponSend() {
    app().connectCoupon([this] { receivedCoupon(); });
}

void MenuScene::receivedCoupon() {
    m_optionPanel->hide();
    const int type = app().m_couponType;
    // Both must hold: result 0 with type -1 still gives the error text, ending in "( 0,-1 )".
    if (app().m_couponResult == kCouponAccepted && type != kUnknownCouponType) {
        showNotice(couponGiftText(kCouponGifts.at(type)), 0.5f);
    } else {
        showNotice(couponErrorText(app().m_couponResult, type), 0.5f);
    }
}

}  // namespace orb
