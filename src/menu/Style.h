/*
 * Names the menu's sounds and builds its labels, turning a height in pixels into the factor that
 * each font needs.
 */
#pragma once

#include <string_view>

#include "engine/text/BitmapLabel.h"
#include "kit/widgets/Builders.h"

namespace orb {

inline constexpr std::string_view kMenuMusic = "snd01.wav";
inline constexpr std::string_view kOpenSound = "SND_MENU_STAGE_SHOP_OPEN";
inline constexpr std::string_view kPanelOpenSound = "SND_MENU_SIDE_MENU_OPEN";
inline constexpr std::string_view kPanelCloseSound = "SND_MENU_SIDE_MENU_CLOSE";
inline constexpr std::string_view kWarningSound = "POP_WARN";

/// Labels in the menu's three bitmap fonts, so many pixels high.
inline RefPtr<BitmapLabel> makeNumber(float pixels, std::string_view text = {}) {
    // A height of 69 gives a factor of 1, and 32 gives about 0.46.
    return BitmapLabel::create("fonts/num1.fnt", text, pixels / 69);
}

inline RefPtr<BitmapLabel> makeCaption(float pixels, std::string_view text = {}) {
    return BitmapLabel::create("fonts/twfont.fnt", text, pixels / 33);
}

inline RefPtr<BitmapLabel> makeSmallPrint(std::string_view text) {
    // The float literal matters: 18 / 32 in integers would be 0.
    return BitmapLabel::create("fonts/vtarial.fnt", text, 18 / 32.0f);
}

}  // namespace orb
