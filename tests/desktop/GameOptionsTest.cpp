/*
 * Sets the locale and folder variables and checks the language, country and data folder that
 * userOptions derives from them.
 */
#include "desktop/GameOptions.h"

#include <gtest/gtest.h>
#include <cstdlib>

namespace orb {
namespace {

TEST(UserOptions, FollowTheLocaleAndTheXdgFolder) {
    const char* const cases[][4] = {{"", "pt_BR.UTF-8", "pt_BR", "BR"},
                                    {"de_AT@euro", "ja_JP", "de_AT", "AT"},
                                    {"", "C.UTF-8", "en", ""},
                                    {"", "", "en", ""}};
    // Unset so that the locale of the machine running the test cannot decide the result.
    unsetenv("LC_MESSAGES");
    for (const auto& [all, lang, language, country] : cases) {
        setenv("LC_ALL", all, 1);
        setenv("LANG", lang, 1);
        EXPECT_EQ(userOptions().language, language);
        EXPECT_EQ(userOptions().country, country);
    }

    setenv("HOME", "/home/ada", 1);
    // A relative path is passed over, and the folder under HOME is used.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(userOptions().data, "/home/ada/.local/share/orbvale");
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(userOptions().data, "/data/orbvale");
}

}  // namespace
}  // namespace orb
