#pragma once

#include <memory>
#include <string>

#include "engine/image/Image.h"
#include "engine/platform/Application.h"

namespace orb {

/// The desktop window with its GL context. The game keeps the shape of its design size, between black bars. Mouse and
/// touch are the finger, Escape is the back key, and minimising is the background.
class Window {
public:
    /// Opens as large as fits the screen and sets the view's frame size. Null, and reported in one line, if there is no
    /// display or no usable GL.
    static std::unique_ptr<Window> open(const std::string& title, const Application::GlAttributes& attributes = {});
    /// A GL context that needs no display, for render textures and Director::capture.
    static std::unique_ptr<Window> openOffscreen();
    ~Window();

    void setIcon(const Image& icon);
    /// Runs frames of a launched application until the window is closed or the director is asked to end.
    void run(Application& application);

    struct State;
    explicit Window(std::unique_ptr<State> state);

private:
    std::unique_ptr<State> m_state;
};

}  // namespace orb
