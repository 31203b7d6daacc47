#include "engine/render/Damage.h"

#include <algorithm>
#include <utility>

namespace orb {
namespace {

/// Further than this ahead, a draw of the shown frame is not taken for the next frame's: the draws skipped on the way
/// would all count as changed.
constexpr std::ptrdiff_t kResyncWindow = 64;
/// Each rectangle is another pass over the frame's draws.
constexpr std::size_t kMostRectangles = 6;
/// Two rectangles become one when one pass over both paints at most this many pixels more than a pass over each.
/// Every pixel of a redraw is painted by each layer of the frame there, which on a board is more than a pass costs: a
/// seam of 12 x 81 pixels between two glowing jewels costs more as one pass than as two.
constexpr long kMergeSlack = 16 * 16;
/// Above this share of the screen, one redraw of it all costs less than the passes of the rectangles.
constexpr double kFullRedrawShare = 0.6;

/// What one pass over both paints beyond a pass over each, which paints their overlap twice: negative where they
/// overlap by more than the pixels that neither holds.
long extraPixels(const PixelRect& a, const PixelRect& b) {
    return a.united(b).area() - a.area() - b.area();
}

class Merger {
public:
    explicit Merger(const PixelRect& screen) : m_screen(screen) {}

    void add(PixelRect rect) {
        rect = rect.intersection(m_screen);
        if (rect.empty()) return;
        for (auto near = findNear(rect); near != m_rects.end(); near = findNear(rect)) {
            rect = rect.united(*near);
            m_rects.erase(near);
        }
        m_rects.push_back(rect);
        if (m_rects.size() > kMostRectangles) mergeCheapestPair();
    }

    std::vector<PixelRect> take() {
        long area = 0;
        for (const PixelRect& rect : m_rects) area += rect.area();
        if (area > kFullRedrawShare * m_screen.area()) return {m_screen};
        return std::move(m_rects);
    }

private:
    std::vector<PixelRect>::iterator findNear(const PixelRect& rect) {
        return std::ranges::find_if(m_rects,
                                    [&](const PixelRect& other) { return extraPixels(rect, other) <= kMergeSlack; });
    }

    void mergeCheapestPair() {
        std::pair<std::size_t, std::size_t> cheapest{0, 1};
        long least = extraPixels(m_rects[0], m_rects[1]);
        for (std::size_t i = 0; i < m_rects.size(); ++i) {
            for (std::size_t j = i + 1; j < m_rects.size(); ++j) {
                if (const long cost = extraPixels(m_rects[i], m_rects[j]); cost < least) {
                    least = cost;
                    cheapest = {i, j};
                }
            }
        }
        const PixelRect merged = m_rects[cheapest.first].united(m_rects[cheapest.second]);
        m_rects.erase(m_rects.begin() + cheapest.second);
        m_rects.erase(m_rects.begin() + cheapest.first);
        add(merged);
    }

    PixelRect m_screen;
    std::vector<PixelRect> m_rects;
};

}  // namespace

PixelRect PixelRect::intersection(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

long waste(const PixelRect& a, const PixelRect& b) {
    return a.united(b).area() - a.area() - b.area() + a.intersection(b).area();
}

PixelRect PixelRect::united(const PixelRect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

// Two lanes take the words in turn, so that neither waits on the other's multiplications, and each step is one to one
// for its lane: words that differ in one place leave their lanes different, and the last fold keeps them so.
std::uint64_t hashWords(std::uint64_t seed, std::span<const std::uint64_t> words) {
    const auto step = [](std::uint64_t lane, std::uint64_t word) {
        lane = (lane ^ word) * 0x9fb21c651e98df25u;
        return lane ^ (lane >> 28);
    };
    std::uint64_t even = seed;
    std::uint64_t odd = seed ^ 0x243f6a8885a308d3u;
    std::size_t index = 0;
    for (; index + 1 < words.size(); index += 2) {
        even = step(even, words[index]);
        odd = step(odd, words[index + 1]);
    }
    if (index < words.size()) even = step(even, words[index]);
    return mixHash(mixHash(even, odd), words.size());
}

// The draws in both lists form a common subsequence, found greedily: each next draw is matched with the first equal
// shown draw at or after the last match, if that is near. Any common subsequence gives a right picture, since every
// pixel outside the damage is covered by the same draws in the same order; a longer one only gives less damage.
std::vector<PixelRect> findDamage(std::span<const DrawKey> shown, std::span<const DrawKey> next,
                                  const PixelRect& screen) {
    while (!shown.empty() && !next.empty() && shown.front() == next.front()) {
        shown = shown.subspan(1);
        next = next.subspan(1);
    }
    while (!shown.empty() && !next.empty() && shown.back() == next.back()) {
        shown = shown.first(shown.size() - 1);
        next = next.first(next.size() - 1);
    }
    Merger damage(screen);
    if (shown.empty() || next.empty()) {
        for (const DrawKey& draw : shown) damage.add(draw.bounds);
        for (const DrawKey& draw : next) damage.add(draw.bounds);
        return damage.take();
    }

    std::vector<std::pair<std::uint64_t, std::ptrdiff_t>> byHash;
    byHash.reserve(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) byHash.emplace_back(shown[i].hash, i);
    std::ranges::sort(byHash);
    std::ptrdiff_t unmatched = 0;
    for (const DrawKey& draw : next) {
        const auto found = std::ranges::lower_bound(byHash, std::pair(draw.hash, unmatched));
        const bool near =
            found != byHash.end() && found->first == draw.hash && found->second - unmatched < kResyncWindow;
        if (!near || shown[found->second] != draw) {
            damage.add(draw.bounds);
            continue;
        }
        for (; unmatched < found->second; ++unmatched) damage.add(shown[unmatched].bounds);
        ++unmatched;
    }
    for (auto rest = static_cast<std::size_t>(unmatched); rest < shown.size(); ++rest) damage.add(shown[rest].bounds);
    return damage.take();
}

}  // namespace orb
