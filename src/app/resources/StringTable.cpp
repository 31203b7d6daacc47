/*
 * Merges two text files of the current language into one map and looks texts up in it.
 */
#include "app/resources/StringTable.h"

#include <fmt/core.h>
#include <utility>

#include "app/device/Language.h"
#include "engine/files/PropertyList.h"

namespace orb {

void StringTable::stringLoad() {
    // The flag is set before the reading, so later calls return at once whatever the files gave.
    if (std::exchange(m_stringsLoaded, true)) return;
    // A key in both files keeps the text of the first.
    for (const char* table : {"gm_string", "string"}) {
        m_strings.merge(readDictionary(fmt::format("raw/{}_{}.xml", table, currentLanguage().fileCode)));
    }
}

const std::string& StringTable::getstringData(std::string_view key) const {
    // Static, because the caller receives a reference to it.
    static const std::string none;
    const auto found = m_strings.find(key);
    return found == m_strings.end() ? none : found->second;
}

std::string StringTable::getstringData(std::string_view file, std::string_view key) {
    return readDictionary(file)[std::string(key)];
}

}  // namespace orb
