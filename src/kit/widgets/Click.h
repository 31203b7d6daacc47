#pragma once

#include <functional>
#include <string_view>

namespace orb {

class GxTouchSprite;
struct Touch;

enum class tagCLICK_EVENT_ID { Began, Moved, Ended };
using ClickPhase = tagCLICK_EVENT_ID;

/// One phase of a touch on a button.
struct Click {
    bool released() const { return phase == ClickPhase::Ended; }

    GxTouchSprite* sender = nullptr;
    const Touch* touch = nullptr;
    ClickPhase phase = ClickPhase::Began;
    /// The button's tag.
    int tag = 0;
    bool inside = false;
};

/// The answer to ClickPhase::Began decides whether the button claims the touch; later answers are not used.
using ClickHandler = std::function<bool(const Click&)>;
using PopupButtonHandler = std::function<void()>;

inline constexpr std::string_view kClickSound = "BTN_CLICK";
inline constexpr std::string_view kNoSound;

/// What a button adds to the click rule.
struct ClickOptions {
    /// While it answers false the button refuses touches.
    std::function<bool()> guard;
    /// Borrowed for as long as the button lives.
    std::string_view sound = kClickSound;
};

}  // namespace orb
