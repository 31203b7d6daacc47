/*
 * Gathers the player's defaults from the environment: the data folder, the language and country
 * cut from the locale, and a browser call through SDL. An unset variable reads as an empty string,
 * so the fallbacks test for emptiness alone.
 */
#include "desktop/GameOptions.h"

#include <SDL_misc.h>
#include <cstdlib>

namespace orb {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A relative XDG_DATA_HOME is ignored in favour of the folder under HOME.
std::filesystem::path dataHome() {
    const std::filesystem::path chosen = environment("XDG_DATA_HOME");
    return chosen.is_absolute() ? chosen : std::filesystem::path(environment("HOME")) / ".local/share";
}

/// "pt_BR" of "pt_BR.UTF-8@euro".
std::string localeName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = environment(variable);
        if (!value.empty()) return value.substr(0, value.find_first_of(".@"));
    }
    return {};
}

}  // namespace

GameOptions userOptions() {
    const std::string locale = localeName();
    // "pt_BR" gives the country "BR" but stays whole as the language; "de" has no country.
    const std::size_t separator = locale.find('_');
    return {.data = dataHome() / "orbvale",
            .language = locale.empty() || locale == "C" || locale == "POSIX" ? "en" : locale,
            .country = separator == std::string::npos ? "" : locale.substr(separator + 1),
            .browser = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }};
}

}  // namespace orb
