#pragma once

#include <string_view>

namespace orb {

struct Language {
    /// Where its pictures with words are.
    std::string_view folder;
    /// What its string files' names end in.
    std::string_view fileCode;
    /// What the system's fonts know it by.
    std::string_view tag;
    /// What the game's services know it by, such as the topic of its push notices.
    std::string_view code;

    bool operator==(const Language&) const = default;
};

/// Its folder also serves every picture that another language lacks.
inline constexpr Language kEnglish{"gfx/game/en", "e", "en", "en"};
inline constexpr Language kKorean{"gfx/game/kor", "k", "ko", "ko"};

/// The game's language for a device language such as "pt_BR" or "zh-Hant"; English for one it does not speak.
Language classifyLanguage(std::string_view deviceLanguage);
Language currentLanguage();

}  // namespace orb
