/*
 * Sets one preference and flushes at once, so a caller with several changes can set the earlier
 * ones directly and let one of these calls write them all.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/files/Preferences.h"

namespace orb {

/// Each writes a preference through to disk.
inline void storeBool(std::string_view key, bool value) {
    preferences().setBool(key, value);
    preferences().flush();
}

inline void storeInt(std::string_view key, int value) {
    preferences().setInt(key, value);
    preferences().flush();
}

inline void storeString(std::string_view key, std::string_view value) {
    preferences().setString(key, value);
    preferences().flush();
}

}  // namespace orb
