/*
 * Converts amounts to hundredths and back, so that 2.5 is stored as 250.
 */
#include "app/save/AppData.h"

#include <algorithm>
#include <cmath>

namespace orb {

std::int32_t toStoredAppData(double value) {
    if (std::isnan(value)) return 0;
    value = std::clamp<double>(value, -kMaxAmount, kMaxAmount);
    const auto narrow = static_cast<float>(value);
    // Whole amounts are multiplied as integers, since a float cannot hold every integer above
    // 16777216.
    if (narrow == std::trunc(narrow)) return static_cast<std::int32_t>(value) * kAppDataScale;
    return static_cast<std::int32_t>(narrow * kAppDataScale);
}

double fromStoredAppData(std::int32_t stored) {
    return static_cast<double>(stored) / kAppDataScale;
}

}  // namespace orb
