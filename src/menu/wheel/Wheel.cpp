/*
 * Simulates the wheel and picks its prizes. step() turns it at constant speed until brakeTowards()
 * sets a deceleration that ends in the chosen sector. Pegs lie at 30, 90, 150 degrees and so on,
 * midway between sector centres.
 */
#include "menu/wheel/Wheel.h"

#include <algorithm>
#include <cmath>

namespace orb {
namespace {

constexpr int kTurn = 360;
constexpr int kSectorCount = kPrizeSlots.size();
constexpr int kSector = kTurn / kSectorCount;
constexpr float kRestSpeed = 10;
constexpr int kEdgeMargin = 10;

/// A peg touches the needle this far before and after the line between two sectors.
constexpr float kPegReach = 2.5f;
constexpr float kNeedleBend = -7;
constexpr float kPegPushBack = 5;

}  // namespace

// The remainder, 0 to 99, takes the first row whose bound is above it: 0 gives sector 1, 1 gives
// 4, 2 to 4 give 0, 5 to 19 give 2, 20 to 49 give 3, and 50 to 99 give 5.
int pickPrizeSlot(unsigned random) {
    struct Odds {
        unsigned below;
        int sector;
    };
    constexpr std::array<Odds, kSectorCount> kOdds{{{1, 1}, {2, 4}, {5, 0}, {20, 2}, {50, 3}, {100, 5}}};
    return std::ranges::upper_bound(kOdds, random % kOdds.back().below, {}, &Odds::below)->sector;
}

void Wheel::step(float dt) {
    if (m_wheelStopped) return;
    m_wheelSpeed += m_wheelDecel * dt;
    m_angle = std::fmod(m_angle + m_wheelSpeed * dt, static_cast<float>(kTurn));
    if (m_wheelSpeed >= kRestSpeed) return;

    m_wheelStopped = needleAngle() == 0;
    // The wheel may not rest with a peg against the needle. It is pushed back by the full width of
    // the contact zone and tested again on the next step.
    if (!m_wheelStopped) m_angle -= kPegPushBack;
}

void Wheel::brakeTowards(int target) {
    const int withinSector = pastFirstPeg() % kSector;
    // Two full turns plus the sectors still to go. At 70 degrees with target 4, the wheel is in
    // sector 1, so the distance is 720 + 3 * 60 = 900, ending near 250 degrees in sector 4.
    int distance = 2 * kTurn + kSector * ((target - sector() + kSectorCount) % kSectorCount);
    // The wheel lands at the same offset within the sector as it has now, so an offset of 10 or
    // less, or 50 or more, is moved 10 degrees inwards.
    if (withinSector <= kEdgeMargin) distance += kEdgeMargin;
    if (withinSector >= kSector - kEdgeMargin) distance -= kEdgeMargin;
    m_wheelDecel = -(m_wheelSpeed * m_wheelSpeed + kRestSpeed * kRestSpeed) / static_cast<float>(2 * distance);
}

int Wheel::pastFirstPeg() const {
    return (static_cast<int>(m_angle) + kSector / 2) % kTurn;
}

int Wheel::sector() const {
    return pastFirstPeg() / kSector;
}

float Wheel::needleAngle() const {
    // Zero where contact begins, 2.5 degrees before a peg line. At 30 degrees this is 2.5 and the
    // needle bends by -17.5; past 32.5 degrees it springs back to 0.
    const float sinceContact = std::fmod(m_angle + kSector / 2.0f + kPegReach, static_cast<float>(kSector));
    return sinceContact <= 2 * kPegReach ? kNeedleBend * sinceContact : 0;
}

}  // namespace orb
