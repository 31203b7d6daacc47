#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace orb {

/// Whole pixels of a GL target, from its bottom left; right and top are just outside.
struct PixelRect {
    bool operator==(const PixelRect&) const = default;

    bool empty() const { return right <= left || top <= bottom; }
    long area() const { return empty() ? 0 : long{right - left} * (top - bottom); }
    PixelRect intersection(const PixelRect& other) const;
    /// The smallest rectangle that holds both; an empty one adds nothing.
    PixelRect united(const PixelRect& other) const;

    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

/// Pixels that the union of the two holds and neither of them does.
long waste(const PixelRect& a, const PixelRect& b);

/// A draw as the next frame compares it: what it is, with every piece of state that shapes its pixels, and where.
struct DrawKey {
    bool operator==(const DrawKey&) const = default;

    std::uint64_t hash = 0;
    PixelRect bounds;
};

/// The rectangles of `screen` to redraw so that it turns from the frame of the `shown` draws into that of the `next`:
/// none when the two are the same, the whole screen when much differs. A draw counts as changed unless it is in both
/// lists in the same order among the others, so that a change of order among draws that overlap is a change.
std::vector<PixelRect> findDamage(std::span<const DrawKey> shown, std::span<const DrawKey> next,
                                  const PixelRect& screen);

/// Folds 64 bits into a running hash.
inline std::uint64_t mixHash(std::uint64_t hash, std::uint64_t value) {
    // The finaliser of splitmix64 over the sum, so that every input bit reaches every output bit.
    std::uint64_t mixed = hash * 0x9e3779b97f4a7c15u + value + 0x632be59bd9b4e019u;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9u;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebu;
    return mixed ^ (mixed >> 31);
}

/// Folds many words at once, at a fraction of the cost of folding each in turn. A change of any one word changes the
/// hash.
std::uint64_t hashWords(std::uint64_t seed, std::span<const std::uint64_t> words);

}  // namespace orb
