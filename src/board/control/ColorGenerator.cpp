/*
 * Decides which jewel colours a play uses and draws them by weight. Set-up fills the slots, fixes
 * the weights, sometimes shifts them, and last fills a queue of three; after that, take hands out
 * the front and draws a new end. The weights must be final before the queue is drawn.
 */
#include "board/control/ColorGenerator.h"

#include <algorithm>
#include <bitset>
#include <numeric>

#include "board/control/DrawUntil.h"

namespace orb {
namespace {

/// In so many plays of a hundred, one colour is made rarer.
constexpr int kRebalancePercent = 3;

}  // namespace

void ColorGenerator::setUp(const StageHeader& stage, RandomGenerator& random) {
    m_slotColors = stage.blockAddKind;
    m_weights = {};
    std::bitset<kJewelColorCount> enabled;
    int slotsInUse = 0;
    const auto enable = [&](int slot, BlockColor color) {
        m_slotColors[slot] = color;
        m_weights[color] = stage.blockAddRate[slot];
        enabled.set(color);
        ++slotsInUse;
    };
    // Fixed colours are entered first, so that the random slots below draw only from colours still
    // free.
    for (int slot = 0; slot < kJewelColorCount; ++slot) {
        if (m_slotColors[slot] < kJewelColorCount) enable(slot, m_slotColors[slot]);
    }
    for (int slot = 0; slot < kJewelColorCount; ++slot) {
        if (m_slotColors[slot] != kRandomSlotColor) continue;
        enable(slot, drawUntil(random, kJewelColorCount, [&](int color) { return !enabled[color]; }).value_or(0));
    }
    // A stage that gives no colour any weight is played with all six.
    if (std::ranges::max(m_weights) == 0) m_weights.fill(1);
    m_weightTotal = std::accumulate(m_weights.begin(), m_weights.end(), 0);

    if (random.below(100) < kRebalancePercent && slotsInUse > 0) rebalance(slotsInUse, random);
    for (BlockColor& color : m_next) color = prepareGenBlockColor(random);
}

// One colour loses what the others gain, which keeps the total. Five slots of weight 10 become one
// of 6 and four of 11, still 50 in all.
void ColorGenerator::rebalance(int slotsInUse, RandomGenerator& random) {
    const int rarer = random.below(slotsInUse);
    int number = 0;
    for (int& weight : m_weights) {
        if (weight >= 1) weight += number++ == rarer ? 1 - slotsInUse : 1;
    }
}

BlockColor ColorGenerator::take(RandomGenerator& random) {
    const BlockColor color = m_next[0];
    m_next = {m_next[1], m_next[2], prepareGenBlockColor(random)};
    return color;
}

// Walks the running sum until it passes the drawn value. With weights 11, 6, 11, 11, 11, a value
// of 12 is not below 11 but is below 17, giving colour 1. A negative weight lowers the sum, so its
// colour is never picked. Values that no colour covers are drawn again, and if the draws run out
// the heaviest colour is used.
BlockColor ColorGenerator::prepareGenBlockColor(RandomGenerator& random) const {
    const auto colorAt = [this](int value) {
        int sum = 0;
        for (BlockColor color = 0; color < kJewelColorCount; ++color) {
            sum += m_weights[color];
            if (sum > value) return color;
        }
        return kNoBlockColor;
    };
    const auto drawn = drawUntil(random, m_weightTotal, [&](int value) { return colorAt(value) != kNoBlockColor; });
    return drawn ? colorAt(*drawn) : static_cast<BlockColor>(std::ranges::max_element(m_weights) - m_weights.begin());
}

int ColorGenerator::getSlotOf(BlockColor color) const {
    const auto slot = std::ranges::find(m_slotColors, color);
    return slot == m_slotColors.end() ? 0 : static_cast<int>(slot - m_slotColors.begin());
}

}  // namespace orb
