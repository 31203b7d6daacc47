#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/scene/Node.h"
#include "engine/scene/Timer.h"

namespace orb {
namespace {

/// A sum of steps may fall just short of the interval that it equals on paper.
constexpr float kRoundingSlack = 1e-3f;

void fire(Timer& timer) {
    // Called from a local, because it may schedule a new callback under its own id.
    TimerCallback callback = std::exchange(timer.callback, nullptr);
    if (timer.once) timer.owner->unschedule(timer.id);
    callback(std::exchange(timer.elapsed, 0));
    if (!timer.stopped && !timer.callback) timer.callback = std::move(callback);
}

}  // namespace

Timer& Timers::add(TimerPhase phase) {
    auto& timers = scheduler().m_phases[static_cast<std::size_t>(phase)];
    Timer& timer = *timers.emplace_back(std::make_unique<Timer>());
    timer.owner = this;
    m_timers.push_back(&timer);
    return timer;
}

void Timers::set(TimerId id, float interval, bool once, TimerCallback callback) {
    const auto found = std::ranges::find(m_timers, id, &Timer::id);
    Timer& timer = found != m_timers.end() ? **found : add(TimerPhase::Timer);
    timer.id = id;
    timer.interval = interval;
    timer.elapsed = 0;
    timer.once = once;
    timer.callback = std::move(callback);
}

void Timers::unschedule(TimerId id) {
    removeIf([id](const Timer& timer) { return timer.id == id; });
}

void Timers::unscheduleAll() {
    removeIf([](const Timer&) { return true; });
}

bool Timers::isScheduled(TimerId id) const {
    return std::ranges::find(m_timers, id, &Timer::id) != m_timers.end();
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::step(float dt) {
    const std::array counts{m_phases[0].size(), m_phases[1].size(), m_phases[2].size()};
    for (std::size_t phase = 0; phase < m_phases.size(); ++phase) {
        for (std::size_t i = 0; i < counts[phase]; ++i) run(*m_phases[phase][i], dt);
    }
    for (auto& timers : m_phases) std::erase_if(timers, [](const auto& timer) { return timer->stopped; });
}

void Scheduler::run(Timer& timer, float dt) {
    if (timer.stopped || timer.owner->m_paused) return;
    timer.elapsed += dt;
    if (timer.elapsed + kRoundingSlack < timer.interval) return;

    const RefPtr<Ref> target = timer.owner->m_target;
    timer.running = true;
    if (!timer.action) {
        fire(timer);
    } else if (timer.action->advance({static_cast<Node&>(*target), timer.stopped}, dt)) {
        timer.owner->removeIf([&timer](const Timer& other) { return &other == &timer; });
    }
    timer.running = false;
    if (timer.stopped) {
        timer.action.reset();
        timer.callback = nullptr;
    }
}

std::size_t Scheduler::size() const {
    std::size_t alive = 0;
    for (const auto& timers : m_phases) alive += std::ranges::count(timers, false, &Timer::stopped);
    return alive;
}

Scheduler& scheduler() {
    return immortal<Scheduler>();
}

}  // namespace orb
