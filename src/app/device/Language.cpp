#include "app/device/Language.h"

#include "app/config/VarList.h"
#include "kit/util/Text.h"

namespace orb {
namespace {

constexpr Language kSimplifiedChinese{"gfx/game/zh_cn", "zh_cn", "zh-cn", "zh_cn"};
constexpr Language kTraditionalChinese{"gfx/game/zh_tw", "zh_tw", "zh-tw", "zh_tw"};
constexpr Language kIndonesian{"gfx/game/in", "in", "id", "in"};

struct Rule {
    std::string_view prefix;
    Language language;
};

/// The first rule that matches decides.
constexpr Rule kRules[] = {
    {"ko", kKorean},
    {"ja", {"gfx/game/ja", "j", "ja", "ja"}},
    {"zh_TW", kTraditionalChinese},
    {"zh_HK", kTraditionalChinese},
    {"zh-hant", kTraditionalChinese},
    {"zh-hk", kTraditionalChinese},
    {"zh", kSimplifiedChinese},
    {"es", {"gfx/game/es", "es", "es", "es"}},
    {"ru", {"gfx/game/ru", "ru", "ru", "ru"}},
    {"pt", {"gfx/game/pt", "pt", "pt", "pt"}},
    {"de", {"gfx/game/de", "de", "de", "de"}},
    {"fr", {"gfx/game/fr", "fr", "fr", "fr"}},
    {"it", {"gfx/game/it", "it", "it", "it"}},
    {"th", {"gfx/game/th", "th", "th", "th"}},
    {"in", kIndonesian},
    {"id", kIndonesian},
    {"vi", {"gfx/game/vi", "vi", "vi", "vi"}},
    {"hi", {"gfx/game/hi", "hi", "hi", "hi"}},
    {"tr", {"gfx/game/tr", "tr", "tr", "tr"}},
};

}  // namespace

Language classifyLanguage(std::string_view deviceLanguage) {
    for (const auto& [prefix, language] : kRules) {
        if (vtutils::iequals(deviceLanguage.substr(0, prefix.size()), prefix)) return language;
    }
    return kEnglish;
}

Language currentLanguage() {
    return classifyLanguage(vars().getSVR_VAR_Language());
}

}  // namespace orb
