/*
 * Reduces a language tag to a lower-case key and looks it up in a constant table of typefaces. The
 * table is searched from the top, and its last row takes what no earlier row matched, so the
 * search ends on a row for any tag. The returned reference points into static storage and stays
 * valid.
 */
#include "engine/text/Faces.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace orb {
namespace {

struct LanguageFaces {
    std::string_view language;
    Faces faces;
};

constexpr const char* kLatinBody = "Noto Sans";

// The row with the empty language matches everything and must stay last: a row below it would not
// be reached.
constexpr std::array<LanguageFaces, 8> kFaces{{
    {"ko", {"BM JUA_TTF,Noto Sans CJK KR,Noto Sans", 400, 1, 1 / 120.0f, "Noto Sans,Noto Sans CJK KR"}},
    {"ja", {"M PLUS 1,Noto Sans CJK JP,Noto Sans", 900, 0.92f, 1 / 120.0f, "Noto Sans,Noto Sans CJK JP"}},
    {"zh-cn", {"Noto Sans CJK SC,Noto Sans", 900, 0.88f, 1 / 120.0f, "Noto Sans,Noto Sans CJK SC"}},
    {"zh-tw", {"Noto Sans CJK TC,Noto Sans", 900, 0.88f, 1 / 120.0f, "Noto Sans,Noto Sans CJK TC"}},
    {"th", {"Sawasdee,Noto Sans Thai,Noto Sans", 700, 1, 1 / 80.0f, "Noto Sans,Noto Sans Thai"}},
    {"ru", {"Comfortaa,Noto Sans", 700, 0.95f, 1 / 55.0f, kLatinBody}},
    {"hi", {"Noto Sans Devanagari,Noto Sans", 700, 0.88f, 1 / 55.0f, "Noto Sans,Noto Sans Devanagari"}},
    {"", {"Cherry Bomb,Noto Sans", 400, 1, 0, kLatinBody}},
}};

}  // namespace

const Faces& facesFor(std::string_view tag) {
    std::string language(tag);
    // Taken as unsigned char because std::tolower is undefined for negative values.
    std::ranges::transform(language, language.begin(), [](unsigned char c) { return std::tolower(c); });
    std::ranges::replace(language, '_', '-');
    // Chinese is told apart by its script or region; every other language by its first subtag.
    const bool traditional = language.starts_with("zh") &&
                             (language.find("tw") != std::string::npos || language.find("hk") != std::string::npos ||
                              language.find("hant") != std::string::npos);
    // "zh_Hant_HK" has become "zh-hant-hk" and gives "zh-tw"; a bare "zh" gives "zh-cn"; "ko-kr"
    // is cut to "ko".
    if (language.starts_with("zh"))
        language = traditional ? "zh-tw" : "zh-cn";
    else
        language = language.substr(0, language.find('-'));
    const auto found = std::ranges::find_if(
        kFaces, [&](const LanguageFaces& entry) { return entry.language == language || entry.language.empty(); });
    return found->faces;
}

}  // namespace orb
