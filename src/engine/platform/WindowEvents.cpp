/*
 * Turns SDL's events into calls on the input, the director and the application, and works out
 * where the game's frame lies in the window. handle() sorts events by type, and pointer positions
 * pass through toDesign(), which shares fitFrame() with the drawing side so that a touch lands on
 * what is shown there. Window events set the background and exposure flags, which the frame loop
 * reads.
 */
#include "engine/platform/WindowEvents.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace orb {
namespace {

std::optional<KeyCode> toKeyCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Enter;
        default: return {};
    }
}

void onKey(const SDL_KeyboardEvent& event) {
    const auto key = toKeyCode(event.keysym.sym);
    // A held Backspace goes on deleting, while the other keys count once however long they are
    // held.
    if (!key || (event.repeat && key != KeyCode::Backspace)) return;
    event.type == SDL_KEYDOWN ? input().keyPressed(*key) : input().keyReleased(*key);
}

}  // namespace

Rect fitFrame(Size area) {
    const Size design = director().getVisibleSize();
    // The smaller ratio lets the whole design fit: a 100 x 200 design in a 300 x 400 area is
    // scaled by min(3, 2) = 2 to 200 x 400, with its corner at (50, 0).
    const Size fitted = design * std::min(area.width / design.width, area.height / design.height);
    // At least one pixel each way, so that toDesign() never divides by zero.
    const Size size(std::max(1.0f, std::round(fitted.width)), std::max(1.0f, std::round(fitted.height)));
    return {Vec2(std::floor((area.width - size.width) / 2), std::floor((area.height - size.height) / 2)), size};
}

Size drawablePixels(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {width, height};
}

Rect framePixels(SDL_Window* window) {
    return fitFrame(drawablePixels(window));
}

Size WindowEvents::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    return {width, height};
}

// Window points count down from the top and design points up from the bottom. With the sizes
// above, (150, 100) becomes (50, 150).
Vec2 WindowEvents::toDesign(Vec2 windowPoint) const {
    const Rect frame = fitFrame(windowSize());
    const Size design = director().getVisibleSize();
    return {(windowPoint.x - frame.x) * design.width / frame.width,
            (frame.maxY() - windowPoint.y) * design.height / frame.height};
}

void WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return director().requestEnd();
        case SDL_WINDOWEVENT: return onWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return onKey(event.key);
        case SDL_TEXTINPUT: return input().textTyped(event.text.text);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return onFinger(event.tfinger);
        default: return onMouse(event);
    }
}

void WindowEvents::onMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        input().touchMoved(toDesign({event.motion.x, event.motion.y}));
    } else if (event.type == SDL_MOUSEWHEEL) {
        input().wheelTurned(toDesign({event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY);
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 location = toDesign({event.button.x, event.button.y});
        // A press on the bars starts no touch, but moves and releases are passed on from anywhere,
        // so a drag that leaves the frame still ends.
        if (Rect(Vec2{}, director().getVisibleSize()).contains(location)) input().touchBegan(location);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        input().touchEnded(toDesign({event.button.x, event.button.y}));
    }
}

void WindowEvents::onFinger(const SDL_TouchFingerEvent& finger) {
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // The mouse is finger 0.
    const int id = 1 + static_cast<std::uint16_t>(finger.fingerId);
    // SDL gives finger positions as fractions of the window.
    const Vec2 location = toDesign({finger.x * windowSize().width, finger.y * windowSize().height});
    if (finger.type == SDL_FINGERDOWN) return input().touchBegan(location, id);
    finger.type == SDL_FINGERMOTION ? input().touchMoved(location, id) : input().touchEnded(location, id);
}

void WindowEvents::onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: m_exposed = true; return;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return setInBackground(false);
        default: return;
    }
}

void WindowEvents::setInBackground(bool inBackground) {
    // Several window events can report the same state; the application hears only of a change.
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    m_exposed = true;
    input().cancelTouches();
    inBackground ? m_application.applicationDidEnterBackground() : m_application.applicationWillEnterForeground();
}

}  // namespace orb
