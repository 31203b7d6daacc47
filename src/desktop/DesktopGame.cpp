/*
 * Finds the asset and save folders for the engine and ties the shell's life cycle to the desktop
 * host.
 */
#include "desktop/DesktopGame.h"

#include "engine/base/Report.h"
#include "engine/files/Files.h"
#include "shell/NativeMethods.h"

namespace orb {
namespace {

/// Beside the program's folder: where the build leaves them, or else where an installation does.
std::filesystem::path ownAssetFolder() {
    std::error_code error;
    // For /opt/orb/bin/game the prefix is /opt/orb, so the choice is between
    // /opt/orb/share/orbvale and /opt/orb/assets.
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const auto installed = prefix / "share/orbvale";
    return std::filesystem::exists(installed, error) ? installed : prefix / "assets";
}

}  // namespace

bool setUpFolders(const GameOptions& options) {
    std::vector roots{ownAssetFolder()};
    // The given folder goes in front of the game's own, so that its files are found first.
    if (!options.assets.empty()) roots.insert(roots.begin(), options.assets);
    files().setRoots(std::move(roots));
    if (files().setWritableFolder(options.data)) return true;
    report("cannot write to the data folder " + options.data.string());
    return false;
}

bool DesktopGame::applicationDidFinishLaunching() {
    // The host starts only after the shell has launched; if that fails, it is never started.
    if (!m_shell.applicationDidFinishLaunching()) return false;
    m_host.start();
    return true;
}

void DesktopGame::applicationWillEnterForeground() {
    m_shell.applicationWillEnterForeground();
    NativeSetSoundResume();
}

}  // namespace orb
