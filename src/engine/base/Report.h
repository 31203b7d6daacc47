#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orb {

/// Writes one line to standard error. Any thread.
void report(std::string_view message);

/// Reports a missing or damaged asset, once for each name. Any thread.
void reportBadAsset(std::string_view name, std::string_view problem);
/// The names reported since the last call. Tests treat each as a failure.
std::vector<std::string> takeBadAssets();

}  // namespace orb
