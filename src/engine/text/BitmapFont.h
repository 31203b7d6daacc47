#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace orb {

/// The metrics of a ".fnt" file (docs/asset-formats.md).
struct BitmapFont : Ref {
    struct Glyph {
        Rect source;
        /// Right and down from the pen at the top of the line.
        Vec2 offset;
        float advance = 0;
    };

    /// Each file is read once. Null, and reported, if it is missing or damaged.
    static RefPtr<BitmapFont> load(std::string_view file);

    std::string file;
    std::string page;
    float lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
};

}  // namespace orb
