#pragma once

#include "engine/platform/Application.h"

namespace orb {

inline constexpr const char* kGameTitle = "Orbvale";

/// The game as its host sees it, and the one place that knows every scene. Destroying it shuts the game down.
class AppShell : public Application {
public:
    AppShell();
    AppShell(const AppShell&) = delete;
    AppShell& operator=(const AppShell&) = delete;
    ~AppShell() override;

    GlAttributes glContextAttributes() const override { return {.depth = 24, .stencil = 8}; }
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    /// The music stays paused until the host calls NativeSetSoundResume.
    void applicationWillEnterForeground() override;
    void applicationScreenSizeChanged(int width, int height) override;
};

}  // namespace orb
