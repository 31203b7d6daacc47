#pragma once

#include <atomic>
#include <cstdint>

namespace orb {

/// A number no picture or program has had before. Each takes a new one whenever what it draws changes, so that a frame
/// can tell its draws from the last frame's without looking at pixels, even when an address is reused.
inline std::uint64_t newRevision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace orb
