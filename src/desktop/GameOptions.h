#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace orb {

/// What the window and the headless player both let the user choose.
struct GameOptions {
    /// The writable folder.
    std::filesystem::path data;
    /// Searched before the built assets.
    std::filesystem::path assets;
    std::string language;
    std::string country;
    std::string match = "127.0.0.1:27182";
    /// Shows a web page, and says whether it could. Without one, the address is shown in a toast.
    std::function<bool(const std::string& url)> browser;
};

/// The user's own: saves in the XDG data folder, language and country of the locale, and the system's browser.
GameOptions userOptions();

}  // namespace orb
