/*
 * These are the steps that take no time and the containers that play other actions in order, side
 * by side or in rounds. A child's unused time goes on to what follows, so chains lose nothing at
 * the joints. A container that finishes resets itself, which lets an outer one play it again.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace orb::act {
namespace {

// An empty list counts as instant too.
bool allInstant(const ActionList& actions) {
    return std::ranges::all_of(actions, &Action::isInstant);
}

class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node*)> effect) : m_effect(std::move(effect)) {}

    std::optional<float> advance(const Run& run, float dt) override {
        m_effect(&run.node);
        return dt;
    }
    bool isInstant() const override { return true; }

private:
    std::function<void(Node*)> m_effect;
};

class Sequence final : public Action {
public:
    explicit Sequence(ActionList steps) : m_steps(std::move(steps)) {}

    std::optional<float> advance(const Run& run, float dt) override {
        // The place is kept between calls. If a delay needs only 0.02 of a 0.05 s step, the next
        // action gets the other 0.03 at once.
        for (; m_current < m_steps.size(); ++m_current) {
            Action& step = *m_steps[m_current];
            // After removeSelf() has stopped the run, a call() right behind it still happens, but
            // a delay ends the sequence there.
            const auto left = run.stopped && !step.isInstant() ? std::nullopt : step.advance(run, dt);
            if (!left) return {};
            dt = *left;
        }
        m_current = 0;
        return dt;
    }
    bool isInstant() const override { return allInstant(m_steps); }

private:
    ActionList m_steps;
    std::size_t m_current = 0;
};

class Together final : public Action {
public:
    explicit Together(ActionList parts) : m_parts(std::move(parts)), m_finished(m_parts.size()) {}

    std::optional<float> advance(const Run& run, float dt) override {
        float least = dt;
        for (std::size_t i = 0; i < m_parts.size(); ++i) {
            // A finished part must be skipped, because advancing it again would play it from the
            // start.
            if (m_finished[i] || (run.stopped && !m_parts[i]->isInstant())) continue;
            const auto left = m_parts[i]->advance(run, dt);
            m_finished[i] = left.has_value();
            // The longest part decides: if two parts finish with 0.04 and 0.07 s unused, 0.04 is
            // left. A part still going on leaves 0.
            least = std::min(least, left.value_or(0));
        }
        if (std::ranges::find(m_finished, false) != m_finished.end()) return {};
        m_finished.assign(m_parts.size(), false);
        return least;
    }
    bool isInstant() const override { return allInstant(m_parts); }

private:
    ActionList m_parts;
    std::vector<bool> m_finished;
};

class Repeat final : public Action {
public:
    Repeat(ActionPtr action, std::optional<int> times) : m_action(std::move(action)), m_times(times) {}

    std::optional<float> advance(const Run& run, float dt) override {
        // Without a count the rounds never end; a count of 0 finishes at once and uses no time.
        while (!m_times || m_done < *m_times) {
            // Several rounds fit in one step: an endless round of 0.02 s given 0.05 s finishes
            // twice and begins a third with the last 0.01.
            const auto left = run.stopped ? std::nullopt : m_action->advance(run, dt);
            // An endless round that takes no time runs once a step.
            if (!left || (!m_times && *left >= dt)) return {};
            if (m_times) ++m_done;
            dt = *left;
        }
        m_done = 0;
        return dt;
    }

private:
    ActionPtr m_action;
    std::optional<int> m_times;
    int m_done = 0;
};

}  // namespace

ActionPtr call(std::function<void()> callback) {
    // The lambda takes a node, so this picks the other overload and does not call itself.
    return call([callback = std::move(callback)](Node*) { callback(); });
}

ActionPtr call(std::function<void(Node*)> callback) {
    return std::make_unique<Instant>(std::move(callback));
}

ActionPtr show() {
    return call([](Node* node) { node->setVisible(true); });
}

ActionPtr hide() {
    return call([](Node* node) { node->setVisible(false); });
}

ActionPtr removeSelf() {
    return call([](Node* node) { node->removeFromParent(); });
}

ActionPtr sequence(ActionList steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr together(ActionList parts) {
    return std::make_unique<Together>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times) {
    return std::make_unique<Repeat>(std::move(action), times);
}

ActionPtr forever(ActionPtr action) {
    return std::make_unique<Repeat>(std::move(action), std::nullopt);
}

}  // namespace orb::act
