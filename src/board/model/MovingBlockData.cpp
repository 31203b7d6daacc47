/*
 * Carries one block along its path a time step at a time. The constructors fix the path, beginLeg
 * turns a leg into a velocity and a distance, and moveBlock consumes any delay, then that
 * distance. A leg ends by distance left, not by comparing positions.
 */
#include <cmath>
#include <utility>

#include "board/model/Jobs.h"

namespace orb {

MovingBlockData::MovingBlockData(BlockData& block, Vec2 target, float duration, float delay)
    : m_block(&block), m_target(target), m_lastLegStart(block.position), m_legDuration(duration), m_delay(delay) {
    beginLeg(target);
}

MovingBlockData::MovingBlockData(BlockData& block, Vec2 firstLegEnd, Vec2 secondLegStart, Vec2 target, float duration)
    : MovingBlockData(block, target, duration) {
    // Without travel time or a separate exit leg, the straight slide already set up stands.
    if (duration == 0 || firstLegEnd == target) return;
    m_lastLegStart = secondLegStart;
    m_onLastLeg = false;
    m_legDuration = duration / 2;
    beginLeg(firstLegEnd);
}

void MovingBlockData::beginLeg(Vec2 end) {
    // No division by zero: velocity and distance stay 0, so the first step past any delay answers
    // Arrived.
    if (m_legDuration == 0) return;
    const Vec2 leg = end - m_block->position;
    m_distanceLeft = std::sqrt(leg.x * leg.x + leg.y * leg.y);
    m_velocity = leg / m_legDuration;
    m_speed = m_distanceLeft / m_legDuration;
}

MovingBlockData::Step MovingBlockData::moveBlock(float dt) {
    if (m_delay != 0) {
        m_waited += dt;
        if (m_waited < m_delay) return Step::Waiting;
        m_delay = 0;
    }
    m_block->position += m_velocity * dt;
    m_distanceLeft -= m_speed * dt;
    if (m_distanceLeft <= 0 && !m_onLastLeg) {
        // Overshoot carries into the second leg: 3 pixels past the exit start it 3 pixels in.
        const float surplus = -m_distanceLeft;
        m_onLastLeg = true;
        m_block->position = m_lastLegStart;
        beginLeg(m_target);
        m_distanceLeft -= surplus;
        if (m_distanceLeft > 0) m_block->position += m_velocity * (surplus / m_speed);
    }
    if (m_distanceLeft <= 0) return Step::Arrived;
    return std::exchange(m_started, true) ? Step::Moving : Step::SetOff;
}

FlowDir MovingBlockData::getDirection() const {
    constexpr float kTan30Degrees = 0.57735027f;
    const Vec2 leg = m_target - m_lastLegStart;
    // A leg of (10, 6) is Up, since 6 >= 5.77; (10, 5) is Right.
    if (std::abs(leg.y) >= std::abs(leg.x) * kTan30Degrees) return leg.y > 0 ? FlowDir::Up : FlowDir::Down;
    return leg.x < 0 ? FlowDir::Left : FlowDir::Right;
}

}  // namespace orb
