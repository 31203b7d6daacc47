/*
 * Checks the texts of each language in the table against the English ones and against the space
 * that the screens give them. Every parameterized test runs once per Translation, on the
 * dictionaries that the fixture loads into m_texts. Layout is judged by measuring real labels,
 * with kRooms giving the font size and width for both the line count and the look of the last
 * lines. The agreement text is read from one file of its own and is tested apart from the
 * languages.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <ranges>
#include <regex>

#include "engine/base/Utf8.h"
#include "engine/files/PropertyList.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"

namespace orb {
namespace {

// The code picks the files under raw/ and the tag goes to Label::setLanguage. They are kept apart
// because they differ, as in "e" and "en" or "in" and "id".
struct Translation {
    std::string_view code;
    std::string_view tag;
};

// googletest finds this by argument-dependent lookup, and PrintToStringParamName builds the test
// names from it. It prints the code and not the tag because a name may hold only letters, digits
// and underscores: zh_cn passes, zh-cn would not.
void PrintTo(const Translation& translation, std::ostream* out) {
    *out << translation.code;
}

constexpr std::array<Translation, 16> kTranslations{{{"e", "en"},
                                                     {"k", "ko"},
                                                     {"j", "ja"},
                                                     {"zh_cn", "zh-cn"},
                                                     {"zh_tw", "zh-tw"},
                                                     {"es", "es"},
                                                     {"ru", "ru"},
                                                     {"pt", "pt"},
                                                     {"de", "de"},
                                                     {"fr", "fr"},
                                                     {"it", "it"},
                                                     {"th", "th"},
                                                     {"in", "id"},
                                                     {"vi", "vi"},
                                                     {"hi", "hi"},
                                                     {"tr", "tr"}}};

/// The room that the screens have for the texts whose keys match.
struct Room {
    // A regular expression that must match the whole key, not a part of it.
    const char* keys;
    float fontSize;
    float width;
    int lines;
};

// A key may match several rows, and then the order counts. An item_desc_ key must fit 4 lines at
// width 370 and also 2 lines at 500, but the test of last lines takes just the first row that
// matches.
constexpr std::array<Room, 11> kRooms{{
    {"menu_mission_info_.*", 28, 350, 1},
    {"tutor_desc_.*", 26, 360, 5},
    {"item_name_.*", 28, 300, 1},
    {"item_desc_.*", 28, 370, 4},
    {"item_desc_.*|treasurefind_get", 28, 500, 2},
    {"game_result_(clear|nomove|exitbtn)", 28, 640, 1},
    {"arcade_startinfo|multi_result_.*", 28, 450, 4},
    {"treasurefind|multi_start_info", 28, 500, 3},
    {"reviewpop|pingerror|multi_retry_quest", 28, 400, 5},
    {"menu_continue_arcade1", 28, 571, 3},
    {"menu_continue_arcade2", 28, 571, 1},
}};

/// Only the screens that show these turn '|' into a line break.
constexpr const char* kKeysWithBreaks =
    "multi_retry_quest|pingerror|oppout|roomdisconnected|playgameerror|gameprotocolversionerror|quitMessage|savedask|"
    "reviewpop|menu_continue_arcade.|no_reward_error";

/// Where no room above holds a text: the width of a toast.
constexpr float kOtherWidth = 480;

// The test for c < 0x80 must come first, since std::ispunct is undefined for values outside
// unsigned char. Fullwidth digits, 0xFF10 to 0xFF19, fall between two ranges and so count as
// letters.
bool isPunctuation(char32_t c) {
    return (c < 0x80 && std::ispunct(static_cast<int>(c))) || c == 0xA1 || c == 0xAB || c == 0xBB || c == 0xBF ||
           (c >= 0x0964 && c <= 0x0965) || (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F) ||
           (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF5B && c <= 0xFF65);
}

/// What a reader takes for a stray: nothing but punctuation, or one word of fewer than three letters.
bool looksStranded(std::string_view line) {
    int words = 0;
    int letters = 0;
    bool inWord = false;
    for (const char32_t c : decodeUtf8(line)) {
        // This has to come before the call of isPunctuation, whose ranges also include 0x3000.
        if (c == ' ' || c == 0xA0 || c == 0x3000) {
            inWord = false;
            continue;
        }
        words += !inWord;
        inWord = true;
        letters += !isPunctuation(c);
    }
    // An empty line has no words and passes. "..." is stranded for want of letters and "ab!" as
    // one word of two, while "a b" passes because it has two words.
    return words > 0 && (letters == 0 || (words == 1 && letters < 3));
}

/// The last line of each paragraph that wraps, as the screens set it.
std::vector<std::string> lastLines(const std::string& text, float fontSize, float width) {
    std::vector<std::string> found;
    std::string paragraphs = text;
    std::ranges::replace(paragraphs, '|', '\n');
    for (const auto& paragraph : std::views::split(paragraphs, '\n')) {
        const auto label = Label::create(std::string_view(paragraph.begin(), paragraph.end()), fontSize, {width, 0});
        // A paragraph that stays on one line is left out, so a short text such as "OK" is not
        // taken for a stray.
        if (const std::vector<std::string> lines = label->getLines(); lines.size() > 1) found.push_back(lines.back());
    }
    return found;
}

using Texts = std::map<std::string, std::string>;

Texts textsOf(std::string_view code) {
    Texts texts;
    for (const std::string_view file : {"gm_string", "string"}) {
        for (const auto& [key, text] : readDictionary(fmt::format("raw/{}_{}.xml", file, code))) {
            // On a duplicate, emplace keeps the text of the first file and the test goes on.
            EXPECT_TRUE(texts.emplace(key, text).second) << key << " is in both files";
        }
    }
    return texts;
}

// Takes each '%' with the one character after it, in the order of the text: "%d of %s" gives "%d",
// "%s", and a final '%' stands alone. Comparing two such lists therefore also fails when a
// translation swaps its placeholders.
std::vector<std::string> placeholdersOf(const std::string& text) {
    static const std::regex kPlaceholder("%.?");
    return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

class TextTest : public EngineTest, public testing::WithParamInterface<Translation> {
protected:
    TextTest() { Label::setLanguage(GetParam().tag); }

    // Member initializers run before the constructor's body, so the files are read before the
    // language is set.
    const Texts m_texts = textsOf(GetParam().code);
};

TEST_P(TextTest, HasTheKeysAndPlaceholdersOfEnglish) {
    const Texts english = textsOf("e");
    // With no English texts, the loop below would pass without comparing anything.
    ASSERT_FALSE(english.empty());
    for (const auto& [key, text] : english) EXPECT_TRUE(m_texts.contains(key)) << key << " is missing";

    const std::regex mayBreak(kKeysWithBreaks);
    for (const auto& [key, text] : m_texts) {
        // An assertion that ends the test, because english.at(key) would throw for an unknown key.
        ASSERT_TRUE(english.contains(key)) << key << " is not an English key";
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_EQ(placeholdersOf(text), placeholdersOf(english.at(key))) << key;
        EXPECT_TRUE(text.find('|') == std::string::npos || std::regex_match(key, mayBreak)) << key << " would show '|'";
    }
}

TEST_P(TextTest, EveryCharacterHasAGlyph) {
    // Shows first that a missing glyph is noticed at all, using a private-use character. Otherwise
    // the loop could pass on a check that never reports anything.
    ASSERT_TRUE(Label::create("\U0010FFFD", 28)->hasMissingGlyphs());
    for (const auto& [key, text] : m_texts) EXPECT_FALSE(Label::create(text, 28)->hasMissingGlyphs()) << key;
}

TEST_P(TextTest, FitsItsPlaceOnTheScreen) {
    for (const Room& room : kRooms) {
        const std::regex keys(room.keys);
        int measured = 0;
        // The pair is copied, so that the '|' can be replaced without touching m_texts.
        for (auto [key, text] : m_texts) {
            if (!std::regex_match(key, keys)) continue;
            ++measured;
            // Measured without a width and before '|' becomes a break, so that neither adds lines
            // to the height that serves as the unit.
            const float lineHeight = Label::create(text, room.fontSize)->getContentSize().height;
            std::ranges::replace(text, '|', '\n');
            const float height = Label::create(text, room.fontSize, {room.width, 0})->getContentSize().height;
            EXPECT_LE(std::lround(height / lineHeight), room.lines) << key << ": " << text;
        }
        // A pattern that no key matches any more would otherwise go unnoticed.
        EXPECT_GT(measured, 0) << room.keys;
    }
}

TEST_P(TextTest, NoParagraphEndsInALineOfPunctuationOrOneShortWord) {
    for (const auto& [key, text] : m_texts) {
        const auto room =
            std::ranges::find_if(kRooms, [&](const Room& r) { return std::regex_match(key, std::regex(r.keys)); });
        // Both branches must have the type pair<float, float>, hence 28.0f.
        const auto [fontSize, width] =
            room == kRooms.end() ? std::pair(28.0f, kOtherWidth) : std::pair(room->fontSize, room->width);
        for (const std::string& line : lastLines(text, fontSize, width)) {
            EXPECT_FALSE(looksStranded(line)) << key << " ends in '" << line << "': " << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextTest, testing::ValuesIn(kTranslations), testing::PrintToStringParamName());

using AgreementTest = EngineTest;

TEST_F(AgreementTest, BothPanelsHaveLegibleParagraphsUnderNumbersThatAreShown) {
    StringMap<std::string> paragraphs = readDictionary("raw/agree_k.xml");
    for (const auto& [key, text] : paragraphs) EXPECT_FALSE(Label::create(text, 28)->hasMissingGlyphs()) << key;

    for (const auto& [first, last] : {std::pair(0, 93), std::pair(100, 141)}) {
        std::size_t shown = 0;
        // erase returns 0 for a number without a paragraph, so gaps are allowed. What is left
        // afterwards has a key outside both ranges, such as one numbered 94 to 99.
        for (int i = first; i <= last; ++i) shown += paragraphs.erase(fmt::format("agree_cotent_{}", i));
        EXPECT_GT(shown, 0u) << first;
    }
    EXPECT_TRUE(paragraphs.empty());
}

}  // namespace
}  // namespace orb
