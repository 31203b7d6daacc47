#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace orb {

/// Counts any number of integers from a start to an end value, a step a frame. A callback may add a tween, or destroy
/// and release the holder.
class ProgressTimerProc : public Ref {
public:
    using Callback = std::function<void(Node*, std::int64_t value)>;

    /// It steps for as long as it is held.
    static RefPtr<ProgressTimerProc> create();
    void init();
    /// Stops it for good.
    void destroy();
    void setPaused(bool paused) { m_paused = paused; }

    /// `onStep` gets each new value on the way and `onEnd` gets `to`, once. The node is only borrowed and passed on.
    void addProgressTimer(float duration, std::int64_t from, std::int64_t to, Node* node, Callback onEnd,
                          Callback onStep);
    void step(float dt);

private:
    struct _ProgressTimerProcData {
        /// False once it has finished.
        bool advance(float dt);

        float elapsed = 0;
        float duration = 0;
        std::int64_t from = 0;
        std::int64_t to = 0;
        std::int64_t current = 0;
        Node* node = nullptr;
        Callback onEnd;
        Callback onStep;
    };

    std::vector<_ProgressTimerProcData> m_tweens;
    Timers m_timers{this};
    bool m_paused = false;
    bool m_destroyed = false;
};

}  // namespace orb
