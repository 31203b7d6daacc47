#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Scheduler.h"

namespace orb {

/// A scheduled callback or a running action. The scheduler owns it, so it outlasts a target that dies during its turn.
struct Timer {
    Timers* owner = nullptr;
    bool stopped = false;
    bool running = false;

    TimerId id;
    TimerCallback callback;
    float interval = 0;
    float elapsed = 0;
    bool once = false;

    ActionPtr action;
    int tag = 0;
};

template <class Predicate>
void Timers::removeIf(Predicate matches) {
    // What a timer holds may be the last reference to this very target, so it is let go of last.
    std::vector<std::pair<TimerCallback, ActionPtr>> held;
    std::erase_if(m_timers, [&](Timer* timer) {
        if (!matches(*timer)) return false;
        timer->stopped = true;
        if (!timer->running) held.emplace_back(std::move(timer->callback), std::move(timer->action));
        return true;
    });
}

}  // namespace orb
