#pragma once

#include <pango/pango.h>

#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/image/Image.h"
#include "engine/text/Label.h"

namespace orb {

/// A text shaped and broken into lines by Pango, in points.
class TextLayout {
public:
    struct Style {
        float fontSize;
        /// 0 for no limit.
        float width;
        TextAlign align;
        bool singleLine;
        bool display = false;
        /// How far a stroke round the glyphs reaches, in points; 0 for none.
        float outline = 0;
    };

    static void setLanguage(std::string_view tag);

    TextLayout(std::string_view text, const Style& style);

    Size getSize() const { return m_size; }
    /// What the glyphs cover, with a clear border, from the top left of the text.
    Rect getInk() const;
    bool hasMissingGlyphs() const;
    /// As they are broken.
    std::vector<std::string> getLines() const;
    /// The ink rectangle, in white, stretched over that many pixels.
    Image rasterise(int width, int height) const;

private:
    Handle<PangoLayout, g_object_unref> m_layout;
    Size m_size;
    float m_outline = 0;
    /// Where Pango's lines, aligned in a narrower width than the text's, lie in the text's.
    float m_indent = 0;
};

}  // namespace orb
