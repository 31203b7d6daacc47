/*
 * Counts integers over time. A frame timer calls step, which takes the whole list of tweens out,
 * advances each by the elapsed time, and puts back those still running, followed by those that
 * callbacks have added.
 */
#include "kit/effects/ProgressTimerProc.h"

#include <iterator>

namespace orb {

RefPtr<ProgressTimerProc> ProgressTimerProc::create() {
    auto holder = makeRef<ProgressTimerProc>();
    holder->init();
    return holder;
}

void ProgressTimerProc::init() {
    m_timers.schedule(this, &ProgressTimerProc::step, kFrameTime);
}

void ProgressTimerProc::destroy() {
    m_destroyed = true;
    m_timers.unscheduleAll();
}

void ProgressTimerProc::addProgressTimer(float duration, std::int64_t from, std::int64_t to, Node* node, Callback onEnd,
                                         Callback onStep) {
    // `current` starts at `from`, so the start value itself is not reported to `onStep`.
    m_tweens.push_back({.duration = duration,
                        .from = from,
                        .to = to,
                        .current = from,
                        .node = node,
                        .onEnd = std::move(onEnd),
                        .onStep = std::move(onStep)});
}

void ProgressTimerProc::step(float dt) {
    // Paused time is not counted, so tweens go on from where they stopped.
    if (m_paused) return;
    // A callback may release the last outside reference while this loop still uses the members.
    const RefPtr<ProgressTimerProc> keepAlive(this);
    std::vector<_ProgressTimerProcData> running;
    // The loop owns the old list, so a callback that adds a tween cannot invalidate the element
    // being advanced.
    for (_ProgressTimerProcData& tween : std::exchange(m_tweens, {})) {
        // If a callback has destroyed the holder, the remaining tweens are dropped without their
        // `onEnd`.
        if (m_destroyed) return;
        if (tween.advance(dt)) running.push_back(std::move(tween));
    }
    // What the callbacks have added meanwhile goes last.
    std::ranges::move(m_tweens, std::back_inserter(running));
    m_tweens = std::move(running);
}

bool ProgressTimerProc::_ProgressTimerProcData::advance(float dt) {
    elapsed += dt;
    if (elapsed < duration) {
        // Unsigned, so that the widest span does not overflow.
        const auto start = static_cast<std::uint64_t>(from);
        const auto end = static_cast<std::uint64_t>(to);
        const std::uint64_t span = from < to ? end - start : start - end;
        // Rounded down: from 10 to 0 over 2 seconds, 0.5 seconds give 10 / 2 * 0.5 = 2.5, so 2 are
        // gone and the value is 8.
        const auto gone = static_cast<std::uint64_t>(static_cast<double>(span) / duration * std::max(elapsed, 0.0f));
        const auto value = static_cast<std::int64_t>(from < to ? start + gone : start - gone);
        // Equal ends also return here, so such a tween still waits out its duration before
        // `onEnd`.
        if (value == current) return true;
        if (gone < span) {
            current = value;
            if (onStep) onStep(node, current);
            return true;
        }
    }
    // Reached when time is up, at once for a zero duration, or when rounding has already brought
    // the count to the end.
    if (onEnd) onEnd(node, to);
    return false;
}

}  // namespace orb
