#pragma once

#include <array>
#include <string_view>

namespace orb {

/// Plain jewels, row stripes, column stripes and bombs of the six colours, then the colour bomb.
inline constexpr std::array<std::string_view, 25> g_jewelSpriteNames{
    "game/jewel_0.webp",   "game/jewel_1.webp",   "game/jewel_2.webp",   "game/jewel_3.webp",   "game/jewel_4.webp",
    "game/jewel_5.webp",   "game/jewel_h_0.webp", "game/jewel_h_1.webp", "game/jewel_h_2.webp", "game/jewel_h_3.webp",
    "game/jewel_h_4.webp", "game/jewel_h_5.webp", "game/jewel_v_0.webp", "game/jewel_v_1.webp", "game/jewel_v_2.webp",
    "game/jewel_v_3.webp", "game/jewel_v_4.webp", "game/jewel_v_5.webp", "game/jewel_b_0.webp", "game/jewel_b_1.webp",
    "game/jewel_b_2.webp", "game/jewel_b_3.webp", "game/jewel_b_4.webp", "game/jewel_b_5.webp", "game/jewel_color.webp",
};

}  // namespace orb
