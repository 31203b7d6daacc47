#pragma once

#include <cstdint>
#include <string_view>

#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "kit/layers/VtLayer.h"
#include "kit/widgets/GxTiledSprite.h"

// The pieces that several panels of the play screen share.
namespace orb {

inline constexpr std::string_view kPlainDigits = "fonts/num1.fnt";
inline constexpr std::string_view kScoreDigits = "fonts/num2.fnt";
inline constexpr std::string_view kBadgeDigits = "fonts/twfont.fnt";

inline constexpr Vec2 kAnchorBottom{0.5f, 0};

RefPtr<BitmapLabel> makeNumber(std::string_view font, float scale);
void setNumber(BitmapLabel* label, std::int64_t value);
/// With thousands separators.
void setScore(BitmapLabel* label, std::int64_t value);

/// `scale`, or less if that would make the node wider than `width`.
float scaleToFit(const Node& node, float scale, float width);

/// A string-table text that wraps at the width of its box and shrinks to fit the height.
RefPtr<Label> makeText(std::string_view key, Size box, float fontSize = 28);

/// Adds a hidden layer that darkens the screen and keeps touches from what lies under it.
Layer* addOverlay(VtLayer& screen, std::uint8_t shade = kHeavyShade);
/// Adds the player's purse to the corner of a popup and returns the label of its amount.
BitmapLabel* addPurse(Node& popup);
/// Lets a box fall from above the screen to where it rests.
void dropIn(Node& box, float restY);

}  // namespace orb
