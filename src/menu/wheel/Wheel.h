#pragma once

#include <array>
#include <string_view>

#include "app/save/AppData.h"

namespace orb {

/// One sector of the gift wheel. The amount it pays is VarList::getDayGift_ItemCount of its index.
struct PrizeSlot {
    std::string_view image;
    WalletSlot wallet;
};

inline constexpr std::array<PrizeSlot, 6> kPrizeSlots{{
    {"common/item_switch.webp", WalletSlot::Hand},
    {"common/item_eraser.webp", WalletSlot::Color},
    {"common/item_hammer.webp", WalletSlot::Touch},
    {"common/coin.webp", WalletSlot::Gold},
    {"common/item_cross.webp", WalletSlot::Rainbow},
    {"common/coin.webp", WalletSlot::Gold},
}};

/// The sector that a random number wins.
int pickPrizeSlot(unsigned random);

/// The motion of the gift wheel, in degrees clockwise. Sector k is under the needle around 60 k degrees.
class Wheel {
public:
    void step(float dt);
    /// Slows the wheel so that it comes to rest, about two turns on, well inside the sector.
    void brakeTowards(int target);

    bool isAtRest() const { return m_wheelStopped; }
    float angle() const { return m_angle; }
    int sector() const;
    /// How far a passing peg bends the needle.
    float needleAngle() const;

private:
    /// Whole degrees from the peg before sector 0.
    int pastFirstPeg() const;

    float m_angle = 0;
    float m_wheelSpeed = 360;
    float m_wheelDecel = 0;
    bool m_wheelStopped = false;
};

}  // namespace orb
