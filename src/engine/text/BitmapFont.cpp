#include "engine/text/BitmapFont.h"

#include <charconv>
#include <sstream>

#include "engine/base/Immortal.h"
#include "engine/base/Report.h"
#include "engine/base/StringMap.h"
#include "engine/files/Files.h"

namespace orb {
namespace {

std::string_view valueOf(std::string_view line, std::string_view key) {
    const std::string marker = ' ' + std::string(key) + '=';
    const std::size_t start = line.find(marker);
    if (start == std::string_view::npos) return {};
    line.remove_prefix(start + marker.size());
    return line.starts_with('"') ? line.substr(1, line.find('"', 1) - 1) : line.substr(0, line.find(' '));
}

void readLine(BitmapFont& font, std::string_view line) {
    const auto number = [line](std::string_view key) {
        const std::string_view text = valueOf(line, key);
        int value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    if (line.starts_with("common ")) {
        font.lineHeight = number("lineHeight");
    } else if (line.starts_with("page ")) {
        font.page = siblingAsset(font.file, valueOf(line, "file"));
    } else if (line.starts_with("char ")) {
        font.glyphs[number("id")] = {{number("x"), number("y"), number("width"), number("height")},
                                     {number("xoffset"), number("yoffset")},
                                     static_cast<float>(number("xadvance"))};
    } else if (line.starts_with("kerning ")) {
        font.kerning[{number("first"), number("second")}] = number("amount");
    }
}

RefPtr<BitmapFont> readFont(std::string_view file) {
    const auto bytes = files().read(file);
    if (!bytes) return nullptr;
    RefPtr<BitmapFont> font = makeRef<BitmapFont>();
    font->file = file;
    std::istringstream lines{std::string(asText(*bytes))};
    for (std::string line; std::getline(lines, line);) readLine(*font, line);
    if (font->lineHeight > 0 && !font->page.empty() && !font->glyphs.empty()) return font;
    reportBadAsset(file, "is not a bitmap font");
    return nullptr;
}

}  // namespace

RefPtr<BitmapFont> BitmapFont::load(std::string_view file) {
    RefPtr<BitmapFont>& font = immortal<StringMap<RefPtr<BitmapFont>>>()[std::string(file)];
    if (!font) font = readFont(file);
    return font;
}

}  // namespace orb
