/*
 * Shows how an online match ended: a headline picture, a line of text and the gold paid. build
 * creates the nodes once the parent exists, and show fills them from the table row of the outcome,
 * so build has to come first.
 */
#include "play/results/OnlineResultPanel.h"

#include <array>

#include "app/AppManager.h"
#include "kit/effects/Motions.h"

namespace orb {
namespace {

struct Wording {
    std::string_view headline;
    std::string_view textKey;
};

/// By MultiResultKind.
constexpr std::array<Wording, 3> kWordings{{
    {"gameui/result_txt_win.webp", "multi_result_win"},
    {"gameui/result_txt_draw.webp", "multi_result_draw"},
    {"gameui/result_txt_lose.webp", "multi_result_lose"},
}};

}  // namespace

void OnlineResultPanel::build(VtLayer& screen, Node& parent, const ClickHandler& onMenu,
                              const ClickHandler& onRematch) {
    layer = parent.add(Layer::create());
    Sprite* panel = addResultFrame(*layer);
    // Has no picture yet; show sets the one that fits the outcome.
    headline = panel->add(Sprite::create(), {332, 565});
    headline->runAction(act::shortPulse());
    reward.build(*panel, 320, 0.536232f);
    panel->add(makeSprite("gameui/result_txt_result.webp"), kResultTitlePosition);
    text = panel->add(makeText("multi_result_win", {450, 200}), {320, 358});
    panel->add(screen.makeButton("common/btn_close.webp", onMenu), kResultClosePosition);
    rematchButton = panel->add(screen.makeButton("gameui/result_btn_rematch.webp", onRematch), kResultActionPosition);
    rematchButton->setDisabledImageAutoCreate();
}

void OnlineResultPanel::show(MultiResultKind result, int goldReward) {
    // The enum's value is the row number, so a change in the order of MultiResultKind needs the
    // same change in kWordings.
    const Wording& wording = kWordings[static_cast<std::size_t>(result)];
    layer->setVisible(true);
    headline->setSpriteFrame(wording.headline);
    text->setString(localText(wording.textKey));
    // After a win the headline stands alone; the text appears for a draw or a loss.
    text->setVisible(result != MultiResultKind::Win);
    reward.show(goldReward);
}

}  // namespace orb
