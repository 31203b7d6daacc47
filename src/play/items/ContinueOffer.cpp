/*
 * Builds the hidden-or-shown offer to go on playing for gold and fills it in on request. The
 * payment itself happens in the click handlers passed to build, which must run before show.
 */
#include "play/items/ContinueOffer.h"

#include "app/AppManager.h"

namespace orb {

void ContinueOffer::build(VtLayer& screen, const ClickHandler& onContinue, const ClickHandler& onDecline) {
    layer = addOverlay(screen);
    Sprite* panel = layer->add(makeSprite("common/popup_panel.webp"), kScreenCenter);
    text = panel->add(makeText("game_result_fail", {440, 220}), {326, 270});
    GxTouchSprite* button = panel->add(screen.makeButton("gameui/btn_moveplus.webp", onContinue), {326, 86});
    price = button->add(makeNumber(kPlainDigits, 0.53f), {297, 48});
    panel->add(screen.makeButton("common/btn_close.webp", onDecline), {638, 442});
    gold = addPurse(*panel);
}

// The cost comes from the caller, while the purse is read from the save at this moment; show must
// be called again for either number to change.
void ContinueOffer::show(std::string_view textKey, int cost) {
    layer->setVisible(true);
    text->setString(localText(textKey));
    setNumber(price, cost);
    setNumber(gold, saveData().gold());
}

}  // namespace orb
