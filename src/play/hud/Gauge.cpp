/*
 * Draws a level by cropping the bar's texture from its left end, so the picture is not squeezed.
 */
#include "play/hud/Gauge.h"

#include "play/panels/Widgets.h"

namespace orb {

void Gauge::build(Node& topBar) {
    frame = topBar.add(makeSprite("gameui/gage0.webp"), {350, 40});
    bar = frame->add(anchored(makeSprite("common/gage1.webp"), kAnchorLeft), {6, 16});
}

void Gauge::show(float part, float whole) {
    constexpr float kFullWidth = 497;
    if (whole == 0) return;
    Rect shown = bar->getTextureRect();
    // 10 of 20 gives 248.5; values outside the range are clamped.
    shown.width = kFullWidth * std::clamp(part / whole, 0.0f, 1.0f);
    bar->setTextureRect(shown);
}

}  // namespace orb
