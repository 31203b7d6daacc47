/*
 * Turns text into SVG paths, so that drawing it needs no fonts. A Paragraph shapes one text with
 * Pango and Cairo, measures it and gives its outline. typesetLabels fits the words of a document's
 * labels into their boxes and adds them as paths, while typesetGlyph returns one character on a
 * given baseline with its advance. Both hold the lock for the whole call, so one thread shapes at
 * a time.
 */
#include "packer/Typesetter.h"

#include <pango/pangocairo.h>

#include <mutex>

#include "engine/text/LineBreaks.h"
#include "packer/Support.h"

namespace orb::pack {
namespace {

// Cairo's font code shares its scaled fonts and their glyphs between threads without guarding all of it, and two
// threads shaping with one face at once crashed the packer now and then. Text is a small part of a picture's work, so
// it is shaped one paragraph at a time.
std::mutex g_shaping;

constexpr double kShrinkStep = 0.96;
// Compared before shrinking, so a text is still tried once just below it: size 5 goes to 4.8, and
// the error comes if that is too large as well.
constexpr double kSmallestSize = 5;

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

Box toBox(const PangoRectangle& r) {
    return {pango_units_to_double(r.x), pango_units_to_double(r.y), pango_units_to_double(r.width),
            pango_units_to_double(r.height)};
}

/// A text shaped without hinting, in the style that an element's attributes give.
class Paragraph {
public:
    Paragraph(const std::string& text, pugi::xml_node style) {
        const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        // Hinting and rounding would snap shapes and positions to the pixel grid, and a text would
        // no longer shrink in proportion.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        PangoContext* context = pango_layout_get_context(layout());
        pango_cairo_context_set_font_options(context, options.get());
        pango_context_set_round_glyph_positions(context, false);
        pango_context_set_language(context, pango_language_from_string(style.attribute("lang").as_string("en")));

        pango_font_description_set_family(m_font.get(), style.attribute("font").as_string("Noto Sans"));
        pango_font_description_set_weight(m_font.get(), PangoWeight(style.attribute("weight").as_int(700)));
        pango_layout_set_line_spacing(layout(), style.attribute("leading").as_float(0));
        pango_layout_set_text(layout(), text.c_str(), -1);
        setSize(style.attribute("size").as_double(32));
        // Needs the font set above. Without this check, a missing character would be drawn as a
        // placeholder box.
        if (pango_layout_get_unknown_glyphs_count(layout()) > 0) throw Error("no font has every glyph of '{}'", text);
    }

    PangoLayout* layout() const { return m_layout.get(); }
    double size() const { return pango_units_to_double(pango_font_description_get_size(m_font.get())); }

    void setSize(double size) {
        // An absolute size is in units of the drawing, not in points, so no screen resolution
        // enters. The layout copies the description and has to be given it again.
        pango_font_description_set_absolute_size(m_font.get(), pango_units_from_double(size));
        pango_layout_set_font_description(layout(), m_font.get());
    }

    // Covers what is really drawn, relative to the layout's top left corner; advance() takes the
    // logical width, which includes the space beside the letters.
    Box ink() const {
        PangoRectangle ink;
        pango_layout_get_extents(layout(), &ink, nullptr);
        return toBox(ink);
    }

    double advance() const {
        PangoRectangle logical;
        pango_layout_get_extents(layout(), nullptr, &logical);
        return toBox(logical).width;
    }

    double baseline() const { return pango_units_to_double(pango_layout_get_baseline(layout())); }

    std::string outline(double x, double y) const {
        cairo_move_to(m_cairo.get(), x, y);
        pango_cairo_layout_path(m_cairo.get(), layout());
        const Handle<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(m_cairo.get()));
        std::string data;
        // A path element is a header and its points, and its length counts the header too: 2 for a
        // move or line, 4 for a curve, 1 for a close. The types are 0 to 3 in that order and pick
        // the SVG letter.
        for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
            data += "MLCZ"[path->data[i].header.type];
            for (int p = i + 1; p < i + path->data[i].header.length; ++p) {
                data += fmt::format("{:.2f} {:.2f} ", path->data[p].point.x, path->data[p].point.y);
            }
        }
        return data;
    }

private:
    // Unbounded, since Cairo leaves out glyphs that lie far from the surface.
    Handle<cairo_surface_t, cairo_surface_destroy> m_surface{
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr)};
    // Members are initialised in this order: the layout needs the context, which needs the
    // surface.
    Handle<cairo_t, cairo_destroy> m_cairo{cairo_create(m_surface.get())};
    Handle<PangoLayout, g_object_unref> m_layout{pango_cairo_create_layout(m_cairo.get())};
    Handle<PangoFontDescription, pango_font_description_free> m_font{pango_font_description_new()};
};

/// 0, 0.5 or 1: how much of the spare room goes before the text.
double shareBefore(std::string_view alignment) {
    if (alignment == "left" || alignment == "top") return 0;
    // Other values, a missing one included, centre the text.
    return alignment == "right" || alignment == "bottom" ? 1 : 0.5;
}

void shrinkToFit(Paragraph& paragraph, const Box& box) {
    // Measured again after each step, as a wrapping paragraph may break its lines differently at
    // the smaller size.
    for (Box ink = paragraph.ink(); ink.width > box.width || ink.height > box.height; ink = paragraph.ink()) {
        if (paragraph.size() < kSmallestSize)
            throw Error("'{}' does not fit", pango_layout_get_text(paragraph.layout()));
        paragraph.setSize(paragraph.size() * kShrinkStep);
    }
}

void typesetLabel(pugi::xml_node label) {
    const auto number = [&](const char* name) { return label.attribute(name).as_double(); };
    const double outline = number("outline-width");
    // Leaves room for the outline: a width of 100 and an outline of 3 leave 94 for the words.
    const Box box{number("x") + outline, number("y") + outline, number("width") - 2 * outline,
                  number("height") - 2 * outline};
    const double across = shareBefore(label.attribute("align").value());
    const double down = shareBefore(label.attribute("valign").value());

    Paragraph paragraph(label.attribute("text").value(), label);
    const auto alignment = across == 0 ? PANGO_ALIGN_LEFT : across == 1 ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_CENTER;
    pango_layout_set_alignment(paragraph.layout(), alignment);
    const bool wraps = label.attribute("wrap").as_bool();
    if (wraps) pango_layout_set_width(paragraph.layout(), pango_units_from_double(box.width));
    shrinkToFit(paragraph, box);
    // The words are placed by their ink, so a narrower width moves nothing but the breaks.
    if (wraps && balanceLines(paragraph.layout()) > 0 &&
        hasStrandedLine(paragraph.layout(), pango_units_from_double(box.width))) {
        throw Error("'{}' leaves a word or a stop alone on its last line", pango_layout_get_text(paragraph.layout()));
    }

    const Box ink = paragraph.ink();
    double top = box.y + (box.height - ink.height) * down;
    if (down == 0.5 && pango_layout_get_line_count(paragraph.layout()) == 1) {
        // Centring the capitals keeps words with and without descenders on one baseline.
        constexpr double kCapitalHeight = 0.72;
        // In a box of height 40 at y = 0, size 25 has capitals 18 high and a baseline at 29, which
        // leaves 11 above and below them.
        const double baseline = box.y + (box.height + kCapitalHeight * paragraph.size()) / 2;
        // Turns the baseline into the top of the ink and keeps the ink inside the box.
        top = std::max(box.y, std::min(baseline - paragraph.baseline() + ink.y, box.y + box.height - ink.height));
    }
    // The outline starts from the layout's corner, so the ink's offset is subtracted. With box.x
    // 10, box.width 100, ink.width 60, ink.x 2 and centring, x is 10 + 20 - 2 = 28 and the ink
    // runs from 30 to 90.
    const std::string path = paragraph.outline(box.x + (box.width - ink.width) * across - ink.x, top - ink.y);

    const auto addLayer = [&](const char* paint, double spread, double drop) {
        auto layer = label.append_child("path");
        layer.append_attribute("d") = path.c_str();
        layer.append_attribute("fill") = paint;
        layer.append_attribute("stroke") = paint;
        // Half of a stroke falls inside the shape, hence the doubling: a spread of 3 and a bold of
        // 1 give 8 and reach 4 outwards.
        layer.append_attribute("stroke-width") = 2 * (spread + number("bold"));
        layer.append_attribute("stroke-linejoin") = "round";
        layer.append_attribute("transform") = fmt::format("translate(0 {})", drop).c_str();
    };
    // Later paths cover earlier ones, so the shadow is first and the fill last.
    if (const auto paint = label.attribute("shadow")) {
        addLayer(paint.value(), outline, label.attribute("shadow-y").as_double(2));
    }
    if (const auto paint = label.attribute("outline")) addLayer(paint.value(), outline, 0);
    addLayer(label.attribute("fill").as_string("#fff"), 0, 0);
    // SVG knows g but has no label element.
    label.set_name("g");
}

}  // namespace

void typesetLabels(pugi::xml_node root) {
    const std::scoped_lock shaping(g_shaping);
    // The labels are all collected before the first is renamed, so the loop misses none.
    for (const auto& label : root.select_nodes("//label")) typesetLabel(label.node());
}

Glyph typesetGlyph(const std::string& character, pugi::xml_node style, double baseline) {
    const std::scoped_lock shaping(g_shaping);
    const Paragraph paragraph(character, style);
    // The ink's own offset stays, as the advance is counted from x = 0. A baseline of 40, with the
    // layout's own at 30, puts the top at 10.
    return {paragraph.outline(0, baseline - paragraph.baseline()), paragraph.advance()};
}

}  // namespace orb::pack
