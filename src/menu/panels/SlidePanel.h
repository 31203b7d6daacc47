#pragma once

#include <cstdint>

#include "kit/layers/VtLayer.h"

namespace orb {

/// A panel that slides in from one edge of the screen, over a backdrop, and that a quick swipe sends back.
class SlidePanel : public GxTouchSprite {
public:
    bool isClosed() const { return m_state == State::Closed; }
    bool isOpen() const { return m_state == State::Open; }
    bool isMoving() const { return m_state == State::Moving; }

    void show();
    void hide();
    void hideAtOnce();

protected:
    enum class Edge { Left, Right };

    /// The panel obeys the touch input of `screen`, and shows `backdrop` for as long as it shows itself.
    SlidePanel(VtLayer& screen, Node& backdrop, Edge edge);

    /// For a button that acts only while the panel is open and at rest.
    ClickOptions whileOpen(std::string_view sound = kClickSound) const;
    void addCloseButton(std::string_view frame, float x);

    template <class Action>
    GxTouchSprite* addRow(std::string_view frame, float y, Action action, std::string_view sound = kClickSound) {
        return add(m_screen.makeButton(frame, std::move(action), whileOpen(sound)), {kRowX, y});
    }

    static constexpr float kRowX = 245;

private:
    enum class State { Closed, Moving, Open };

    void slideTo(float x, std::function<void()> arrived);
    bool onSwipe(const Click& click);

    VtLayer& m_screen;
    Node& m_backdrop;
    float m_openX;
    /// The way out of the screen: -1 or 1.
    float m_outward;
    State m_state = State::Closed;
    std::int64_t m_touchStartMs = 0;
};

}  // namespace orb
