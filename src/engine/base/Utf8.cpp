/*
 * Converts between UTF-8 and UTF-32 with GLib, putting U+FFFD in place of what is not valid.
 */
#include "engine/base/Utf8.h"

#include <glib.h>

namespace orb {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        // GLib treats a NUL inside a sized text as incomplete, so it is decoded here; its error
        // results, -1 and -2, fail the validation below.
        const gunichar character = text.front() ? g_utf8_get_char_validated(text.data(), std::ssize(text)) : 0;
        const bool valid = g_unichar_validate(character);
        result.push_back(valid ? character : kReplacement);
        text.remove_prefix(valid ? g_unichar_to_utf8(character, nullptr) : 1);
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) {
        char bytes[6];
        result.append(bytes, g_unichar_to_utf8(g_unichar_validate(character) ? character : kReplacement, bytes));
    }
    return result;
}

}  // namespace orb
