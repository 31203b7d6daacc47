#pragma once

namespace orb {

/// What the game tells whoever runs its frames, and is told by them.
class Application {
public:
    struct GlAttributes {
        int red = 8;
        int green = 8;
        int blue = 8;
        int alpha = 8;
        int depth = 0;
        int stencil = 8;
        int samples = 0;
    };

    virtual ~Application() = default;

    /// Asked before the GL context is made.
    virtual GlAttributes glContextAttributes() const { return {}; }
    /// Called once, when the director's view has its frame size.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    /// The frame has a new size in pixels; the application passes it on to the director's view.
    virtual void applicationScreenSizeChanged(int width, int height) = 0;
};

}  // namespace orb
