#pragma once

#include <string>
#include <string_view>

#include "engine/base/StringMap.h"

namespace orb {

/// The texts of the device's language.
class StringTable {
public:
    /// Reads the language's two files, once.
    void stringLoad();

    /// Empty for a key that the language lacks.
    std::string getstringDataStr(std::string_view key) const { return getstringData(key); }
    const std::string& getstringData(std::string_view key) const;
    /// Reads `file` afresh and leaves the table alone.
    static std::string getstringData(std::string_view file, std::string_view key);

private:
    StringMap<std::string> m_strings;
    bool m_stringsLoaded = false;
};

}  // namespace orb
