#pragma once

#include "packer/Language.h"
#include "packer/Source.h"

namespace orb::pack {

struct Expansion {
    /// Plain SVG, but for its `label` elements, which now hold their words.
    std::string svg;
    bool usesStringTable = false;
};

/// What every part and picture knows of the language it is set in: `lang`, its code; `face`, `faceWeight`, `faceScale`
/// and `faceThickening`, its display face; `latinFace`, the display face of the Latin scripts.
Scope languageScope(const Scope* outer, const Language& language);

/// Expands the children of `node` into an SVG document of the given size.
Expansion expandTemplate(pugi::xml_node node, const Source& source, const Scope& scope, const Language& language,
                         int width, int height);

/// The values that the `count`, `first` and `each` attributes of `node` step through, as (index, item).
std::vector<std::pair<double, Value>> stepsOf(pugi::xml_node node, const Scope& scope);

}  // namespace orb::pack
