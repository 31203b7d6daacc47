/*
 * Makes the labels, overlays and motion that the panels share. The make functions return a node
 * for the caller to add, while the add functions attach theirs at once.
 */
#include "play/panels/Widgets.h"

#include "app/AppManager.h"
#include "engine/actions/Actions.h"
#include "kit/util/Text.h"

namespace orb {

RefPtr<BitmapLabel> makeNumber(std::string_view font, float scale) {
    return BitmapLabel::create(font, "0", scale);
}

void setNumber(BitmapLabel* label, std::int64_t value) {
    label->setString(std::to_string(value));
}

void setScore(BitmapLabel* label, std::int64_t value) {
    label->setString(vtutils::clarify_number(value));
}

float scaleToFit(const Node& node, float scale, float width) {
    // A node 400 wide with a limit of 300 and a scale of 1 gets 0.75.
    return std::min(scale, width / node.getContentSize().width);
}

RefPtr<Label> makeText(std::string_view key, Size box, float fontSize) {
    return Label::create(localText(key), fontSize, box);
}

Layer* addOverlay(VtLayer& screen, std::uint8_t shade) {
    Layer* overlay = screen.add(hidden(Layer::create()));
    // As a child, the blocker is shown and hidden with the overlay.
    overlay->addChild(screen.makeSilentBlocker(shade));
    return overlay;
}

BitmapLabel* addPurse(Node& popup) {
    Sprite* purse = popup.add(makeSprite("menu/menu_coinpanel.webp"), {111, 450});
    return purse->add(anchored(makeNumber(kPlainDigits, 0.362319f), kAnchorRight), {195, 37});
}

void dropIn(Node& box, float restY) {
    // The fall is a relative move, so it ends at restY only if no earlier move is still running.
    box.stopAllActions();
    box.setPositionY(restY + kDesignSize.height);
    box.runAction(act::moveBy(0.25f, {0, -kDesignSize.height}, ease::elasticOut));
}

}  // namespace orb
