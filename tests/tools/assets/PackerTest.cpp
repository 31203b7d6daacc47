/*
 * Runs the built packer as a separate program on a small SVG source in a temporary folder, then
 * judges it by its exit status, its log and the files it wrote. The fixture writes the words and
 * the source, and pack() starts the program. The helpers below it wrap drawings in a picture and
 * turn rows of pixels into short strings to compare. The folder lasts for a whole test, so a
 * second pack() meets the cache and output of the first.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "app/config/Keys.h"
#include "support/EngineTest.h"

namespace orb {
namespace {

using testing::HasSubstr;

class Packer : public testing::Test {
protected:
    // Gives the tests one language to start with. A test that adds another code gets a second
    // language beside it.
    Packer() { setWord("e", "Play"); }

    // Writes the whole file anew, so a language has one key at a time. With another `key` the file
    // lacks "word", which is how a missing translation is made.
    void setWord(std::string_view code, std::string_view word, std::string_view key = "word") {
        m_folder.write(fmt::format("text/string_{}.xml", code),
                       fmt::format("<plist><dict><key>{}</key><string>{}</string></dict></plist>", key, word));
    }

    bool pack(std::string_view source) {
        m_folder.write("art/source.svg", fmt::format("<svg>{}</svg>", source));
        // The cd happens in the shell that std::system starts, so the test's own working folder
        // stays as it was. The log is written afresh by each run and holds both output streams of
        // the last one.
        const auto command = fmt::format("cd '{}' && '{}' --art art --text text --cache cache --out out >log 2>&1",
                                         m_folder.path().string(), (builtProgramFolder() / "orbvale-pack").string());
        return std::system(command.c_str()) == 0;
    }

    std::string log() const { return m_folder.read("log"); }
    std::string output(const std::string& name) const { return m_folder.read("out/" + name); }
    Image looseImage(const std::string& name) const { return decodeImage(asBytes(output(name))).value(); }

    TempFolder m_folder;
};

std::string picture(std::string_view body) {
    return fmt::format(R"(<picture name="game/a.webp" width="80" height="40">{}</picture>)", body);
}

std::string tile(std::string_view body) {
    return fmt::format(R"(<picture name="game/a.webp" width="80" height="40" tiles="true">{}</picture>)", body);
}

/// A row of pixels: '.' for clear, else the letter of the strongest channel.
std::string rowOf(const Image& image, int y, int width) {
    std::string row;
    for (int x = 0; x < width; ++x) {
        const auto* pixel = image.at(x, y);
        // max_element gives the first of equal channels, so white, grey and black read as 'r'.
        // Only an alpha of exactly 0 reads as '.'; a faint pixel still gives a letter.
        row += pixel[3] == 0 ? '.' : "rgb"[std::max_element(pixel, pixel + 3) - pixel];
    }
    return row;
}

TEST_F(Packer, FailsNamingTheSourceAndTheFault) {
    // German has a file but not the key "word", so the case with that label must fail and name
    // string_de.xml. The other cases do not use the key.
    setWord("de", "Spielen", "other");
    // Pairs of a source and a part of the expected message. In the last one the circle spans 6 to
    // 14 both ways and the cover starts at column 16. With a margin of 4, column 12 is the first
    // that comes too near, and row 6 is the circle's top row, hence (12, 6).
    const std::pair<std::string, std::string> cases[] = {
        {"<picture>\n<g></picture>", "source.svg:2"},
        {picture(R"(<rect x="{nowhere}"/>)"), "unknown variable 'nowhere'"},
        {picture(R"(<rect x="{1 / 0}"/>)"), "not a finite number"},
        {picture(R"x(<rect fill="{mix(#12, #fff, 1)}"/>)x"), "not a #colour"},
        {R"(<part name="Dot" size="1"/>)" + picture(R"(<Dot sise="2"/>)"), "unknown parameter 'sise'"},
        {R"(<part name="Loop"><Loop/></part>)" + picture("<Loop/>"), "nested too deeply"},
        {picture("<undeclared:shape/>"), "does not render"},
        {picture(R"(<label key="word" width="80" height="40"/>)"), "string_de.xml"},
        {picture(R"(<label text="Far too long" width="4" height="40"/>)"), "does not fit"},
        {picture(R"(<label text="&#x10FFFD;" width="80" height="40"/>)"), "no font has every glyph"},
        {picture("") + picture(""), "game/a.webp is also in"},
        {R"(<picture name="game/{i}.webp" count="2" width="1030" height="1030"/>)", "game.plist: overflows"},
        {tile(R"(<rect width="40" height="40" fill="#f00"/><rect x="40" width="40" height="40" fill="#00f"/>)"),
         "does not tile: its left and right edges differ"},
        {tile(R"(<rect width="80" height="39" fill="#f00"/>)"), "does not tile: (0, 39) is not opaque"},
        {picture(
             R"(<circle ornament="true" cx="10" cy="10" r="4" fill="#fff"/><cover margin="4"><rect x="16" width="9" height="9"/></cover>)"),
         "an ornament at (12, 6) lies within 4 px of a cover"},
    };
    for (const auto& [source, fault] : cases) {
        EXPECT_FALSE(pack(source)) << source;
        EXPECT_THAT(log(), AllOf(HasSubstr("source.svg"), HasSubstr(fault)));
    }
}

TEST_F(Packer, PassesATileWithoutSeamsAndOrnamentsClearOfTheirCovers) {
    // The gradient starts and ends in red, so the left and right edges meet without a step. The
    // circle ends at x = 14 and its margin reaches 18 at most, short of the cover's first column,
    // 19.
    ASSERT_TRUE(pack(R"(<picture name="game/a.webp" width="80" height="40" tiles="true">
                          <rect width="80" height="40" fill="{linear(0, #f00, #00f, #f00)}"/>
                          <circle ornament="true" cx="10" cy="10" r="4" fill="#fff"/>
                          <cover margin="4"><rect x="19" width="9" height="9"/></cover>
                        </picture>)"))
        << log();
}

TEST_F(Packer, ExpandsPartsRepeatsAndExpressions) {
    // The repeat draws k = 0, 1 and 3, and the red at 3 shows that at() starts over after the
    // third colour. The Dot at 5 keeps its default blue and passes the inner Dot through its slot.
    // With w = 10, x is 10 - 5 - (4 * -1 / 2) = 7. As 7 > 7 is false and so is 0, the mix is
    // chosen, which is mostly green. Since the dots differ in colour, `$paint` must name another
    // gradient at each use.
    ASSERT_TRUE(pack(R"x(
        <let colors="#f00 #0f0 #00f"/>
        <part name="Dot" x="0" color="#00f">
          <linearGradient id="$paint"><stop stop-color="{color}"/></linearGradient>
          <rect x="{x}" width="1" height="1" fill="url(#$paint)"/>
          <slot/>
        </part>
        <picture name="a.png" loose="true" width="10" height="1">
          <repeat count="4"><if test="{k != 2}"><Dot x="{k}" color="{at(colors, k)}"/></if></repeat>
          <let x="{w - 5 - 2 ^ 2 * -1 / 2}"/>
          <Dot x="5"><Dot x="{x}" color="{x > 7 or 0 ? #f00 : mix(#f00, #0f0, .8)}"/></Dot>
        </picture>)x"))
        << log();
    EXPECT_EQ(rowOf(looseImage("a.png"), 0, 10), "rg.r.b.g..");
}

TEST_F(Packer, RepeatsEdgesAndTrimsMargins) {
    ASSERT_TRUE(pack(R"(
        <picture name="game/solid.webp" width="2" height="4"><rect width="2" height="4" fill="#f00"/></picture>
        <picture name="game/dot.webp" width="50" height="60" trim="true">
          <rect x="20" y="30" width="2" height="1" fill="#0f0"/>
        </picture>)"))
        << log();
    const auto sheet = unpackTextureArchive(asBytes(output("gfx/game/small/game.pvr.ccz")), kDefaultTextureArchiveKey);
    ASSERT_TRUE(sheet);
    // The picture is 2 wide, and the four red pixels are those two with the edge repeated once on
    // either side. Row 0 is the repeated top row.
    EXPECT_EQ(rowOf(*sheet, 0, 10), "rrrr......");
    // The green dot comes after two clear columns, the repeated edge and the margin of one pixel
    // that trimming keeps.
    EXPECT_EQ(rowOf(*sheet, 2, 10), "rrrr..gg..");

    std::string list = output("gfx/game/small/game.plist");
    // Spaces and line breaks go, so that the checks below do not hang on how the list is indented.
    std::erase_if(list, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_THAT(list, HasSubstr("<key>height</key><integer>4</integer><key>opaque</key><true/></dict>"));
    // The dot is drawn at (20, 30). One pixel of margin is kept around it, so the trimmed part
    // begins at (19, 29), while the full size stays 50 x 60.
    EXPECT_THAT(list, HasSubstr("<key>left</key><integer>19</integer><key>top</key><integer>29</integer>"
                                "<key>fullWidth</key><integer>50</integer>"
                                "<key>fullHeight</key><integer>60</integer></dict>"));
}

TEST_F(Packer, SetsWordsForEachLanguageInsideTheirBox) {
    setWord("k", "게임 시작");
    // A size of 60 cannot fit a box 20 high, so the word has to be shrunk.
    const std::string label = R"(<label key="word" x="20" y="10" width="40" height="20" size="60"/>)";
    ASSERT_TRUE(
        pack(picture(label) + R"(<picture name="b.png" loose="true" width="80" height="40">)" + label + "</picture>"))
        << log();
    EXPECT_THAT(output("gfx/game/kor/lang.plist"), HasSubstr("game/a.webp"));
    // The only picture for a sheet holds a translated word, so it belongs to the language sheets
    // and the shared one has nothing to list.
    EXPECT_EQ(output("gfx/game/small/game.plist"), "");
    EXPECT_NE(output("gfx/game/en/b.png"), output("gfx/game/kor/b.png"));
    for (const char* file : {"gfx/game/en/b.png", "gfx/game/kor/b.png"}) {
        // The box covers columns 20 to 59 of 80, so 20 columns are free on either side; the
        // pattern asks for 19 and leaves one for soft edges. Row 20 is the middle of the box.
        EXPECT_THAT(rowOf(looseImage(file), 20, 80), testing::MatchesRegex(R"(\.{19}.*r.*\.{19})")) << file;
    }
}

TEST_F(Packer, RedrawsOnlyWhatChangedAndDeletesWhatIsGone) {
    // Only picture 0 depends on `color`; the others are blue. Doubled braces come out of fmt as
    // single ones, for the packer to read.
    const auto source = [](int count, std::string_view color) {
        return fmt::format(R"(<picture name="{{i}}.png" loose="true" count="{}" width="{{i + 1}}" height="1">
                                <rect width="9" height="1" fill="{{i == 0 ? {} : #00f}}"/>
                              </picture>)",
                           count, color);
    };
    ASSERT_TRUE(pack(source(3, "#f00")));
    // The space before the number keeps a count such as 13 from matching.
    EXPECT_THAT(log(), HasSubstr(" 3 drawn"));

    // Picture 1 is unchanged but its file is gone, so it must come back without being drawn. The
    // one drawing counted below is picture 0, whose colour changed.
    std::filesystem::remove(m_folder.path() / "out/1.png");
    ASSERT_TRUE(pack(source(2, "#0f0")));
    EXPECT_THAT(log(), HasSubstr(" 1 drawn"));
    EXPECT_EQ(rowOf(looseImage("0.png"), 0, 1), "g");
    EXPECT_EQ(rowOf(looseImage("1.png"), 0, 2), "bb");
    // With a count of 2 there is no picture 2 any more, and its file from the first run must not
    // stay behind.
    EXPECT_EQ(output("2.png"), "");
}

}  // namespace
}  // namespace orb
