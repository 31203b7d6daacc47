#pragma once

#include "desktop/GameOptions.h"
#include "desktop/host/DesktopHost.h"
#include "shell/AppShell.h"

namespace orb {

/// Tells the engine where the assets and the saves are. False, and reported, if the data folder cannot be written to.
bool setUpFolders(const GameOptions& options);

/// The game inside the desktop host. Call setUpFolders first.
class DesktopGame final : public Application {
public:
    explicit DesktopGame(const GameOptions& options) : m_host(options) {}

    DesktopHost& host() { return m_host; }

    GlAttributes glContextAttributes() const override { return m_shell.glContextAttributes(); }
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override { m_shell.applicationDidEnterBackground(); }
    void applicationWillEnterForeground() override;
    void applicationScreenSizeChanged(int width, int height) override {
        m_shell.applicationScreenSizeChanged(width, height);
    }

private:
    // In this order, because the game still calls its host while it shuts down.
    DesktopHost m_host;
    AppShell m_shell;
};

}  // namespace orb
