#include "engine/text/LineBreaks.h"

#include <glib.h>

#include <algorithm>

namespace orb {
namespace {

/// A one-word line looks left behind when it has fewer letters than this, or is narrower than this share of the
/// width the text was given.
constexpr int kShortWord = 3;
constexpr double kShortLine = 0.25;
/// Of the width the text was given: how much each try takes off, and how far the tries may go.
constexpr double kNarrowingStep = 0.02;
constexpr double kNarrowest = 0.5;

/// Joins Korean syllables into words; it shows nothing.
constexpr gunichar kWordJoiner = 0x2060;

bool isStranded(PangoLayoutLine* line, const char* text, int width) {
    int letters = 0;
    bool inWord = false;
    int words = 0;
    for (const char* at = text + line->start_index; at < text + line->start_index + line->length;
         at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        if (character == kWordJoiner) continue;
        if (g_unichar_isspace(character)) {
            inWord = false;
            continue;
        }
        if (!inWord) ++words;
        inWord = true;
        letters += !g_unichar_ispunct(character);
    }
    if (words == 0) return false;
    if (letters == 0) return true;
    if (words > 1) return false;
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return letters < kShortWord || logical.width < kShortLine * width;
}

}  // namespace

/// Looks only at the last line of each paragraph that takes more than one.
bool hasStrandedLine(PangoLayout* layout, int width) {
    const char* text = pango_layout_get_text(layout);
    const int count = pango_layout_get_line_count(layout);
    for (int i = 1; i < count; ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout, i);
        const bool endsParagraph = i + 1 == count || pango_layout_get_line_readonly(layout, i + 1)->is_paragraph_start;
        if (!line->is_paragraph_start && endsParagraph && isStranded(line, text, width)) return true;
    }
    return false;
}

int balanceLines(PangoLayout* layout) {
    const int width = pango_layout_get_width(layout);
    if (width <= 0 || !hasStrandedLine(layout, width)) return width;
    const int lines = pango_layout_get_line_count(layout);
    const int step = std::max(1, static_cast<int>(width * kNarrowingStep));
    for (int narrower = width - step; narrower >= width * kNarrowest; narrower -= step) {
        pango_layout_set_width(layout, narrower);
        if (pango_layout_get_line_count(layout) == lines && !hasStrandedLine(layout, width)) return narrower;
    }
    pango_layout_set_width(layout, width);
    return width;
}

std::vector<std::string> layoutLines(PangoLayout* layout) {
    const char* text = pango_layout_get_text(layout);
    std::vector<std::string> lines;
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        const auto* entry = static_cast<PangoLayoutLine*>(line->data);
        std::string& shown = lines.emplace_back();
        for (const char* at = text + entry->start_index; at < text + entry->start_index + entry->length;
             at = g_utf8_next_char(at)) {
            const char* next = g_utf8_next_char(at);
            if (g_utf8_get_char(at) != kWordJoiner) shown.append(at, next);
        }
    }
    return lines;
}

}  // namespace orb
