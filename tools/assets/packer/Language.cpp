/*
 * Reads the string tables of a fixed list of languages from plist XML and looks up texts by key.
 * Each language is filled from two files in turn, and those left without strings are dropped.
 */
#include "packer/Language.h"

#include <algorithm>
#include <pugixml.hpp>

namespace orb::pack {
namespace {

void loadTable(const fs::path& path, Language& language) {
    // A missing table is no error; it just adds no strings.
    if (!fs::exists(path)) return;
    pugi::xml_document table;
    const auto result = table.load_file(path.c_str());
    if (!result) throw Error("{}: {}", path.string(), result.description());
    for (const auto key : table.child("plist").child("dict").children("key")) {
        // In a plist the value is the element after its key. emplace keeps what is already there,
        // so the table loaded first wins for a key found in both.
        language.strings.emplace(key.text().get(), key.next_sibling().text().get());
    }
}

}  // namespace

std::string Language::text(const std::string& key) const {
    const auto found = strings.find(key);
    if (found == strings.end())
        throw Error("the key '{0}' is in neither gm_string_{1}.xml nor string_{1}.xml", key, code);
    std::string text = found->second;
    std::ranges::replace(text, '|', '\n');
    return text;
}

std::vector<Language> loadLanguages(const fs::path& folder) {
    std::vector<Language> languages{
        {"e", "en", "en"},  {"k", "kor", "ko"}, {"j", "ja", "ja"},  {"zh_cn", "zh_cn", "zh-cn"},
        {"es", "es", "es"}, {"ru", "ru", "ru"}, {"pt", "pt", "pt"}, {"zh_tw", "zh_tw", "zh-tw"},
        {"de", "de", "de"}, {"fr", "fr", "fr"}, {"it", "it", "it"}, {"th", "th", "th"},
        {"in", "in", "id"}, {"vi", "vi", "vi"}, {"hi", "hi", "hi"}, {"tr", "tr", "tr"},
    };
    for (Language& language : languages) {
        loadTable(folder / fmt::format("gm_string_{}.xml", language.code), language);
        loadTable(folder / fmt::format("string_{}.xml", language.code), language);
    }
    // English stays even without strings, so the list is never empty and its first entry can be
    // relied on, as expandPictures does for fonts.
    std::erase_if(languages, [](const Language& language) { return language.strings.empty() && language.code != "e"; });
    return languages;
}

}  // namespace orb::pack
