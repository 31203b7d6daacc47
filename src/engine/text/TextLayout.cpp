/*
 * Shapes text with Pango and paints it with Cairo. The constructor does all the measuring: it sets
 * font, text, wrapping and width, lets balanceLines narrow the lines, then records the size and
 * the indent that puts narrowed lines back in place. getInk and rasterise both build on that
 * indent and the outline, so they must agree on the border around the glyphs. All layouts come
 * from one shared context, and the current language decides their fonts at the time they are made.
 */
#include "engine/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <cmath>

#include "engine/base/Immortal.h"
#include "engine/base/Utf8.h"
#include "engine/text/Faces.h"
#include "engine/text/LineBreaks.h"

namespace orb {
namespace {

/// In font sizes. The faces' own line heights differ widely, and a panel must fit its text in every script.
constexpr float kLineHeight = 1.3f;

struct TextContext {
    TextContext() : context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
        // Without hinting, one layout serves every pixel density.
        const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context.get(), options.get());
        // Layout units are points, so rounded positions would show as uneven gaps once scaled up
        // to pixels.
        pango_context_set_round_glyph_positions(context.get(), FALSE);
    }

    Handle<PangoContext, g_object_unref> context;
};

/// Kept apart from the context, which is slow to make and is not needed until there is a text.
const char* g_language = "en";

// The language is set at each call because setLanguage merely stores its name.
PangoContext* textContext() {
    PangoContext* context = immortal<TextContext>().context.get();
    pango_context_set_language(context, pango_language_from_string(g_language));
    return context;
}

PangoAlignment toPango(TextAlign align) {
    switch (align) {
        case TextAlign::Left: return PANGO_ALIGN_LEFT;
        case TextAlign::Right: return PANGO_ALIGN_RIGHT;
        default: return PANGO_ALIGN_CENTER;
    }
}

// Sizes are absolute, so one unit of `size` is one unit of the layout whatever the font map's
// resolution. The line height comes from the unscaled size: at 20, the Japanese display face is
// set at 0.92 * 20 = 18.4, yet its lines are 26 apart, as in other languages.
void setFont(PangoLayout* layout, float size, bool display) {
    const Faces& faces = facesFor(g_language);
    const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), std::string(display ? faces.display : faces.body).c_str());
    pango_font_description_set_weight(font.get(), display ? PangoWeight(faces.displayWeight) : PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font.get(), (display ? faces.displayScale : 1) * size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());

    const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_line_height_new_absolute(kLineHeight * size * PANGO_SCALE));
    // Otherwise Pango would add a hyphen where it breaks inside a word.
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
    pango_layout_set_attributes(layout, attributes.get());
}

/// Korean is read in words, but Unicode's rules would break a line between any two of its syllables.
std::u32string joinKoreanWords(std::u32string_view text) {
    constexpr char32_t kWordJoiner = 0x2060;
    const auto isHangul = [](char32_t character) { return character >= 0xAC00 && character <= 0xD7A3; };
    std::u32string joined;
    for (const char32_t character : text) {
        // Three syllables in a row get two joiners, while a space between words gets none and
        // stays a place to break. The last character of `joined` is the previous one of the text
        // here, since a joiner is followed at once by its syllable.
        if (!joined.empty() && isHangul(joined.back()) && isHangul(character)) joined.push_back(kWordJoiner);
        joined.push_back(character);
    }
    return joined;
}

}  // namespace

void TextLayout::setLanguage(std::string_view tag) {
    // Pango interns language tags and keeps them for good, so the pointer outlives the temporary
    // string.
    g_language = pango_language_to_string(pango_language_from_string(std::string(tag).c_str()));
}

TextLayout::TextLayout(std::string_view text, const Style& style)
    : m_layout(pango_layout_new(textContext())), m_outline(style.outline) {
    PangoLayout* layout = m_layout.get();
    setFont(layout, style.fontSize, style.display);
    pango_layout_set_text(layout, encodeUtf8(joinKoreanWords(decodeUtf8(text))).c_str(), -1);
    pango_layout_set_alignment(layout, toPango(style.align));
    // A word wider than the whole line is still split between characters.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout, style.width > 0 ? static_cast<int>(style.width * PANGO_SCALE) : -1);
    // Line breaks in the text then start no new line, which ellipsizing alone would not prevent.
    pango_layout_set_single_paragraph_mode(layout, style.singleLine);
    if (style.singleLine) pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    if (style.width > 0 && !style.singleLine) {
        // balanceLines measures the lines, so font, text, wrapping and width must be set before
        // it. If it narrows 200 to 180, Pango aligns within 180 and the spare 20 moves centred
        // text by 10, right-aligned text by 20 and left-aligned text not at all.
        const float spare = style.width - pango_units_to_double(balanceLines(layout));
        m_indent = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Right ? spare : spare / 2;
    }

    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    // A given width is reported whole, even if the lines are shorter.
    m_size = {style.width > 0 ? style.width : width, height};
}

Rect TextLayout::getInk() const {
    PangoRectangle ink;
    pango_layout_get_pixel_extents(m_layout.get(), &ink, nullptr);
    // An outline of 2.5 gives a border of 4 on each side. The border also keeps the rectangle at
    // least 2 wide and high when the text is all spaces, so rasterise can divide by its sides.
    const float border = 1 + std::ceil(m_outline);
    return {ink.x + m_indent - border, ink.y - border, ink.width + 2 * border, ink.height + 2 * border};
}

std::vector<std::string> TextLayout::getLines() const {
    return layoutLines(m_layout.get());
}

bool TextLayout::hasMissingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(m_layout.get()) > 0;
}

Image TextLayout::rasterise(int width, int height) const {
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Cairo reports failure, such as a side too large, through the surface's status; the result is
    // then a picture of one pixel.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {1, 1};
    const Handle<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const Rect ink = getInk();
    // Each axis has its own scale because pixel sizes are rounded: ink 33 wide at density 1.25
    // gets 41 pixels, a scale of 41 / 33. From here on, coordinates are in points.
    cairo_scale(canvas.get(), width / ink.width, height / ink.height);
    cairo_move_to(canvas.get(), m_indent - ink.x, -ink.y);
    cairo_set_source_rgb(canvas.get(), 1, 1, 1);
    if (m_outline > 0) {
        pango_cairo_layout_path(canvas.get(), m_layout.get());
        // A stroke is centred on the glyph's edge and half of it falls inside, so the pen is twice
        // as wide as the outline reaches.
        cairo_set_line_width(canvas.get(), 2 * m_outline);
        // Mitred corners could spike out past the border that getInk leaves.
        cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(canvas.get());
        cairo_fill(canvas.get());
    } else {
        pango_cairo_show_layout(canvas.get(), m_layout.get());
    }
    // Cairo requires a flush before its pixels are read directly.
    cairo_surface_flush(surface.get());
    return imageFromArgb32(cairo_image_surface_get_data(surface.get()), width, height,
                           cairo_image_surface_get_stride(surface.get()));
}

}  // namespace orb
