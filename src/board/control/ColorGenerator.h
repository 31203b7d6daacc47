#pragma once

#include <array>

#include "board/format/StageRecord.h"
#include "kit/util/Random.h"

namespace orb {

/// The colours of one play: which slot holds which, how often each comes, and the next three to come.
class ColorGenerator {
public:
    void setUp(const StageHeader& stage, RandomGenerator& random);

    /// Takes the next colour and draws a new last one.
    BlockColor take(RandomGenerator& random);
    /// One draw that leaves the queue alone.
    BlockColor prepareGenBlockColor(RandomGenerator& random) const;

    const std::array<BlockColor, 3>& getNextColors() const { return m_next; }
    /// A colour, or kUnusedSlotColor.
    int getSlotColor(int slot) const { return m_slotColors[slot]; }
    /// The first slot that holds the colour; 0 if none does.
    int getSlotOf(BlockColor color) const;
    /// 0 for a colour that takes no part. Rebalancing can make a small weight negative.
    int getWeight(BlockColor color) const { return color < kJewelColorCount ? m_weights[color] : 0; }

private:
    void rebalance(int slotsInUse, RandomGenerator& random);

    ColorSlots m_slotColors{};
    std::array<int, kJewelColorCount> m_weights{};
    int m_weightTotal = 0;
    std::array<BlockColor, 3> m_next{};
};

}  // namespace orb
