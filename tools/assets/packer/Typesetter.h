#pragma once

#include <pugixml.hpp>
#include <string>

namespace orb::pack {

/// Turns each `label` element below `root` into outlines.
void typesetLabels(pugi::xml_node root);

struct Glyph {
    /// SVG path data, with the pen at x = 0.
    std::string outline;
    double advance = 0;
};

/// `style` is an element with a label's `font`, `weight` and `size`.
Glyph typesetGlyph(const std::string& character, pugi::xml_node style, double baseline);

}  // namespace orb::pack
