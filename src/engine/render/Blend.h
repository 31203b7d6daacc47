#pragma once

namespace orb {

enum class Blend {
    Normal,
    Additive,
    /// Replaces what is below; the cheapest, for pictures with no transparency.
    None,
};

}  // namespace orb
