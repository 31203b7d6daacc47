#pragma once

#include <pango/pango.h>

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
    };

    static void setLanguage(std::string_view tag);

    TextLayout(std::string_view text, const Style& style);

    Size getSize() const { return m_size; }
    /// What the glyphs cover, with a clear border, from the top left of the text.
    Rect getInk() const;
    bool hasMissingGlyphs() const;
    /// The ink rectangle, in white, stretched over that many pixels.
    Image rasterise(int width, int height) const;

private:
    Handle<PangoLayout, g_object_unref> m_layout;
    Size m_size;
};

}  // namespace orb
