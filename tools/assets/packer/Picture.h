#pragma once

#include <optional>

#include "packer/Language.h"
#include "packer/Source.h"

namespace orb::pack {

struct GlyphMetrics {
    char32_t character = 0;
    int advance = 0;
    /// How far the canvas reaches left of the pen and above the line.
    int padding = 0;
    int lineHeight = 0;
    int base = 0;
};

/// One image in one language, ready to be drawn.
struct Picture {
    /// For messages.
    std::string place() const { return fmt::format("{}: {}", source, name); }

    std::string source;
    std::string name;
    /// The asset that holds it: a frame list, a font, or the loose file itself.
    fs::path file;
    /// The code of its language if it has words from the string tables.
    std::string language;
    int width = 0;
    int height = 0;
    int supersampling = 1;
    bool trim = false;
    /// Its translucent parts add light to what lies behind rather than veil it.
    bool luminous = false;
    /// Copies side by side must show no seam.
    bool tiles = false;
    std::string svg;
    std::optional<GlyphMetrics> glyph;
};

/// Every picture and glyph of the sources whose name contains `only`.
std::vector<Picture> expandPictures(const std::deque<Source>& sources, const std::vector<Language>& languages,
                                    std::string_view only);

}  // namespace orb::pack
