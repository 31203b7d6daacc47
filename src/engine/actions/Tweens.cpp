/*
 * One template keeps the clock and the easing for every change of position, scale, rotation,
 * opacity, colour or sprite frame. Each function gives it a closure that reads the node on the
 * first advance and returns a second one, which sets the node to a share of the change. That
 * second closure is dropped at the end, so a tween that is played again starts from the node's
 * state at that time.
 */
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace orb::act {
namespace {

/// A sum of steps may fall just short of the duration that it equals on paper.
constexpr float kRoundingSlack = 1e-4f;

/// `Begin` looks at the node when the tween's turn comes and gives the function that applies a share of the change.
template <class Begin>
class Tween final : public Action {
public:
    Tween(float duration, Ease ease, Begin begin) : m_duration(duration), m_ease(ease), m_begin(std::move(begin)) {}

    std::optional<float> advance(const Run& run, float dt) override {
        if (!m_apply) m_apply.emplace(m_begin(run.node));
        m_elapsed += dt;
        // Before the end the curve sets the share; at the end it is 1 itself, so the node lands on
        // its target whatever the curve gives. A duration of 0 goes straight to the end and never
        // divides.
        if (m_elapsed + kRoundingSlack < m_duration) {
            (*m_apply)(m_ease(m_elapsed / m_duration));
            return {};
        }
        (*m_apply)(1.0f);
        m_apply.reset();
        // This also sets the clock back for another play. With 0.28 of 0.3 s gone, a step of 0.05
        // leaves 0.03. An end reached within the slack would leave slightly less than nothing,
        // hence the lower bound.
        return std::clamp(std::exchange(m_elapsed, 0) - m_duration, 0.0f, dt);
    }

private:
    float m_duration;
    float m_elapsed = 0;
    Ease m_ease;
    Begin m_begin;
    std::optional<std::invoke_result_t<Begin&, Node&>> m_apply;
};

template <class Begin>
ActionPtr tween(float duration, Ease ease, Begin begin) {
    return std::make_unique<Tween<Begin>>(duration, ease, std::move(begin));
}

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    // The cast cuts off decimals, so adding a half rounds to the nearest: halfway from 0 to 255 is
    // 128. Curves such as backOut() go beyond 1, and the clamp keeps such a value from leaving the
    // byte's range.
    return static_cast<std::uint8_t>(std::clamp(from + (to - from) * t + 0.5f, 0.0f, 255.0f));
}

auto scaling(Node& node, Vec2 to) {
    return [&node, from = Vec2(node.getScaleX(), node.getScaleY()), to](float t) {
        const Vec2 scale = mix(from, to, t);
        node.setScale(scale.x, scale.y);
    };
}

auto turning(Node& node, float from, float to) {
    return [&node, from, to](float t) { node.setRotation(std::lerp(from, to, t)); };
}

}  // namespace

ActionPtr moveTo(float duration, Vec2 position, Ease ease) {
    return tween(duration, ease, [position](Node& node) {
        return [&node, from = node.getPosition(), position](float t) { node.setPosition(mix(from, position, t)); };
    });
}

ActionPtr moveBy(float duration, Vec2 offset, Ease ease) {
    return tween(duration, ease, [offset](Node& node) {
        return [&node, offset, from = node.getPosition(), last = node.getPosition()](float t) mutable {
            // Whatever moved the node since the last step shifts the start as well. With an offset
            // of 100 from 0, the node is at 50 halfway; if something pushes it to 60, the start
            // becomes 10 and the end 110.
            from += node.getPosition() - last;
            last = from + offset * t;
            node.setPosition(last);
        };
    });
}

ActionPtr scaleTo(float duration, float scale, Ease ease) {
    return scaleTo(duration, {scale, scale}, ease);
}

ActionPtr scaleTo(float duration, Vec2 scale, Ease ease) {
    return tween(duration, ease, [scale](Node& node) { return scaling(node, scale); });
}

ActionPtr scaleBy(float duration, float factor, Ease ease) {
    // The target is worked out when the turn comes, so a factor of 2 played twice gives four times
    // the scale.
    return tween(duration, ease,
                 [factor](Node& node) { return scaling(node, Vec2(node.getScaleX(), node.getScaleY()) * factor); });
}

ActionPtr rotateTo(float duration, float degrees, Ease ease) {
    return tween(duration, ease, [degrees](Node& node) {
        // The start is rewritten as an equal angle at most 180 degrees from the target. From 350
        // to 10, the remainder is 20, so the node turns from -10 to 10.
        return turning(node, degrees - std::remainder(degrees - node.getRotation(), 360.0f), degrees);
    });
}

ActionPtr rotateBy(float duration, float degrees, Ease ease) {
    return tween(duration, ease,
                 [degrees](Node& node) { return turning(node, node.getRotation(), node.getRotation() + degrees); });
}

ActionPtr fadeTo(float duration, std::uint8_t opacity, Ease ease) {
    return tween(duration, ease, [opacity](Node& node) {
        return [&node, from = node.getOpacity(), opacity](float t) { node.setOpacity(mix(from, opacity, t)); };
    });
}

ActionPtr fadeIn(float duration) {
    return fadeTo(duration, kOpaque);
}

ActionPtr fadeOut(float duration) {
    return fadeTo(duration, 0);
}

ActionPtr tintTo(float duration, Color3 color) {
    return tween(duration, ease::linear, [color](Node& node) {
        return [&node, from = node.getColor(), color](float t) {
            node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
        };
    });
}

ActionPtr delay(float duration) {
    // Nothing is applied; only the tween's clock matters.
    return tween(duration, ease::linear, [](Node&) { return [](float) {}; });
}

ActionPtr animate(SpriteFrameList frames, float frameTime) {
    const float duration = frameTime * frames.size();
    return tween(duration, ease::linear, [frames = std::move(frames)](Node& node) {
        // The reference is to the list inside the first closure, which the tween keeps for as long
        // as it lives, so no step copies the frames.
        return [sprite = dynamic_cast<Sprite*>(&node), &frames](float t) {
            if (!sprite || frames.empty()) return;
            // Of four frames, a share of 0.6 shows index 2. The full share would give 4, which the
            // cap turns into 3, the last.
            sprite->setSpriteFrame(frames[std::min<std::size_t>(t * frames.size(), frames.size() - 1)]);
        };
    });
}

}  // namespace orb::act
