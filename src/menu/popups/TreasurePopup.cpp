/*
 * Builds a popup panel whose time label is filled once at construction and again on each refresh()
 * call. The popup runs no timer of its own, so its owner has to keep calling refresh().
 */
#include "menu/popups/TreasurePopup.h"

#include "app/AppManager.h"
#include "engine/text/Label.h"
#include "menu/Style.h"
#include "menu/map/TreasureEvent.h"

namespace orb {

TreasurePopup::TreasurePopup(VtLayer& screen, std::function<void()> onClose) {
    Node* panel = add(makeSprite("common/popup_panel.webp"), {360, 630});
    panel->add(screen.makeButton("common/btn_close.webp", std::move(onClose)), {638, 442});
    panel->add(Label::create(localText("treasurefind"), 28, {500, 130}), {326, 205});
    panel->add(scaled(makeSprite("menu/box0.webp"), 0.86f), {326, 355});
    Node* timePanel = panel->add(makeSprite("menu/treasurebox_time_panel.webp"), {326, 84});
    m_treasureTimeLabel = timePanel->add(makeNumber(48), {210, 46});
    // Has to follow the creation of the label, since refresh() writes through m_treasureTimeLabel.
    refresh();
}

void TreasurePopup::refresh() {
    m_treasureTimeLabel->setString(runTreasureCountdown());
}

}  // namespace orb
