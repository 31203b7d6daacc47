#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orb {

class Ref;

/// Game time moves in steps of this many seconds, whatever the screen's rate.
inline constexpr float kFrameTime = 1.0f / 60;

/// Names one timer of a target: a member function, or a text for a timer that runs a lambda.
class TimerId {
public:
    TimerId() = default;
    TimerId(const char* name) : m_words{std::hash<std::string_view>{}(name), ~std::uintptr_t{0}} {}
    template <class Method>
    requires std::is_member_function_pointer_v<Method> TimerId(Method method) : m_words(std::bit_cast<Words>(method)) {}

    bool operator==(const TimerId&) const = default;

private:
    using Words = std::array<std::uintptr_t, 2>;
    Words m_words{};
};

/// Gets the seconds since the timer last fired, or since it was scheduled.
using TimerCallback = std::function<void(float)>;

/// A callback of a member function that takes the elapsed seconds, or nothing.
template <class Target, class Method>
TimerCallback timerCallback(Target* target, Method method) {
    return [target, method]([[maybe_unused]] float elapsed) {
        if constexpr (std::is_invocable_v<Method, Target*, float>) {
            (target->*method)(elapsed);
        } else {
            (target->*method)();
        }
    };
}

/// Within a step, all actions run first, then the per-frame updates, then the timers; each in order of scheduling.
enum class TimerPhase { Action, Update, Timer };

struct Timer;

/// The timers of one target. Make it a member, and they die with the target:
///
///     m_timers.schedule(this, &AppManager::tick, kFrameTime);
///
/// A callback may schedule and unschedule anything, and may destroy its target. A new timer counts from the next step.
class Timers {
public:
    /// A counted target is kept alive until its callback has returned.
    explicit Timers(Ref* target = nullptr) : m_target(target) {}
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { unscheduleAll(); }

    /// Scheduling a timer again changes its interval and callback, restarts its count and makes no second one.
    void schedule(TimerId id, float interval, TimerCallback callback) { set(id, interval, false, std::move(callback)); }
    void scheduleOnce(TimerId id, float delay, TimerCallback callback) { set(id, delay, true, std::move(callback)); }
    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method>
    void schedule(Target* target, Method method, float interval) {
        schedule(method, interval, timerCallback(target, method));
    }
    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method>
    void scheduleOnce(Target* target, Method method, float delay) {
        scheduleOnce(method, delay, timerCallback(target, method));
    }

    void unschedule(TimerId id);
    void unscheduleAll();
    bool isScheduled(TimerId id) const;

    void setPaused(bool paused) { m_paused = paused; }
    bool isPaused() const { return m_paused; }

private:
    friend class Node;
    friend class Scheduler;

    void set(TimerId id, float interval, bool once, TimerCallback callback);
    Timer& add(TimerPhase phase);
    template <class Predicate>
    void removeIf(Predicate matches);

    std::vector<Timer*> m_timers;
    Ref* m_target;
    bool m_paused = false;
};

/// Runs every timer and action. The director steps it; a program with no director may do so itself.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    void step(float dt = kFrameTime);
    /// Timers and actions that are alive, paused or not.
    std::size_t size() const;

private:
    friend class Timers;

    void run(Timer& timer, float dt);

    std::array<std::vector<std::unique_ptr<Timer>>, 3> m_phases;
};

Scheduler& scheduler();

}  // namespace orb
