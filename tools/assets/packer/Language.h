#pragma once

#include <map>

#include "packer/Support.h"

namespace orb::pack {

struct Language {
    /// With "|" turned into line breaks.
    std::string text(const std::string& key) const;

    std::string code;
    /// Below "gfx/game".
    std::string folder;
    /// BCP 47: chooses the fonts and the rules for breaking lines.
    std::string tag;
    std::map<std::string, std::string> strings;
};

/// English, then every other language that has a string table in `folder`.
std::vector<Language> loadLanguages(const fs::path& folder);

}  // namespace orb::pack
