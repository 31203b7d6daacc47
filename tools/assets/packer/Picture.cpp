/*
 * Turns the picture and font elements of the sources into pictures that each carry their own SVG.
 * An element is first repeated into one request for each of its steps. The requests are checked
 * for duplicate names, filtered and then expanded in parallel. A picture gives a single version or
 * one for each language, and a font gives one picture for each character. The results are joined
 * in the order of the requests, however the threads finish.
 */
#include "packer/Picture.h"

#include <glib.h>

#include <cmath>

#include "engine/image/Image.h"
#include "packer/Template.h"
#include "packer/Typesetter.h"

namespace orb::pack {
namespace {

const fs::path kGraphicsFolder = "gfx/game";

/// One step of a `picture` element, or a whole `font`.
struct Request {
    // The value is interpolated in the scope of this step, so any attribute read this way can
    // depend on i, t and item. The text for an absent attribute is interpolated as well.
    Value read(const char* attribute, const std::string& absent = "") const {
        return interpolate(node.attribute(attribute).as_string(absent.c_str()), scope);
    }

    const Source* source;
    pugi::xml_node node;
    // Its outer scope is the constants of the source, held by pointer, so the sources have to
    // outlive the requests.
    Scope scope;
    std::string name;
};

// Without a language, ui/button goes to gfx/game/small/ui.plist unless a sheet is named; a sheet
// with an extension is taken as the whole path. With a language the sheet attribute is ignored,
// and the picture goes to lang.plist in that language's folder. A loose picture is a file under
// its own name.
fs::path fileOf(const Request& request, const Language* language) {
    if (request.read("loose").isTrue()) {
        return language ? kGraphicsFolder / language->folder / request.name : fs::path(request.name);
    }
    if (language) return kGraphicsFolder / language->folder / "lang.plist";
    const fs::path sheet = request.read("sheet", request.name.substr(0, request.name.find('/'))).text();
    return sheet.has_extension() ? sheet : kGraphicsFolder / "small" / (sheet.string() + ".plist");
}

std::vector<Picture> expandPicture(const Request& request, const std::vector<Language>& languages) {
    Picture picture{.source = request.source->name,
                    .name = request.name,
                    .width = request.read("width").integer(),
                    .height = request.read("height").integer(),
                    .supersampling = std::max(1, request.read("supersample", "1").integer()),
                    .trim = request.read("trim").isTrue(),
                    .luminous = request.read("luminous").isTrue(),
                    .tiles = request.read("tiles").isTrue()};
    if (!Image::isSoundSize(picture.width, picture.height)) throw Error("impossible size");

    std::vector<Picture> versions;
    for (const Language& language : languages) {
        Scope scope = languageScope(&request.scope, language);
        scope.values.insert({{"w", picture.width}, {"h", picture.height}});
        auto expansion = expandTemplate(request.node, *request.source, scope, language, picture.width, picture.height);
        // The first language decides. If its version uses no string table, the loop ends with that
        // one version, which belongs to no language. If it does, versions is no longer empty, and
        // all the others get a version too.
        const bool hasWords = expansion.usesStringTable || !versions.empty();
        picture.svg = std::move(expansion.svg);
        picture.file = fileOf(request, hasWords ? &language : nullptr);
        picture.language = hasWords ? language.code : "";
        versions.push_back(picture);
        if (!hasWords) break;
    }
    return versions;
}

// The 95 characters from the space to the tilde.
std::string printableAscii() {
    std::string characters;
    for (char c = ' '; c <= '~'; ++c) characters += c;
    return characters;
}

std::vector<Picture> expandFont(const Request& request, const Language& language) {
    pugi::xml_document document;
    auto style = document.append_child("style");
    for (const char* name : {"font", "weight", "size"}) {
        // Attributes that are absent are not copied, so typesetGlyph can tell them from empty
        // ones. Those present are interpolated first, since it gets no scope.
        if (request.node.attribute(name)) style.append_attribute(name) = request.read(name).text().c_str();
    }
    GlyphMetrics metrics{.padding = request.read("padding", "8").integer(),
                         .lineHeight = request.read("lineHeight").integer(),
                         .base = request.read("base").integer()};
    // Read without interpolation, so braces in the list stand for themselves.
    const std::string characters = request.node.attribute("characters").as_string(printableAscii().c_str());

    std::vector<Picture> glyphs;
    // Steps by whole UTF-8 characters, not bytes, and so needs valid UTF-8. Each code point
    // becomes a picture of its own.
    for (const char* at = characters.c_str(); *at; at = g_utf8_next_char(at)) {
        const std::string character(at, g_utf8_next_char(at) - at);
        const Glyph glyph = typesetGlyph(character, style, metrics.base);
        metrics.character = g_utf8_get_char(at);
        // Rounded to whole pixels because the width is built from it: an advance of 17.6 with a
        // spacing of -1 gives 17, and a padding of 8 makes the picture 33 wide.
        metrics.advance = std::lround(glyph.advance + request.read("spacing", "0").number());
        Picture picture{.source = request.source->name,
                        .name = fmt::format("{} {}", request.name, character),
                        .file = request.name,
                        .width = metrics.advance + 2 * metrics.padding,
                        .height = metrics.lineHeight + 2 * metrics.padding,
                        .trim = true,
                        .glyph = metrics};
        // The template reaches the outline as {glyph}, along with the variables of the request.
        const Scope scope{&request.scope, {{"glyph", glyph.outline}}};
        picture.svg = expandTemplate(request.node, *request.source, scope, language, picture.width, picture.height).svg;
        glyphs.push_back(std::move(picture));
    }
    return glyphs;
}

void addRequests(const Source& source, pugi::xml_node node, std::vector<Request>& requests) {
    const auto steps = stepsOf(node, source.constants);
    for (const auto& [index, item] : steps) {
        // Runs from 0 at the first step to 1 at the last: the indices 4, 5 and 6 give 0, 0.5 and
        // 1. The lower bound of 1 makes a single step give 0 instead of dividing by zero.
        const double t = (index - steps.front().first) / std::max(1.0, static_cast<double>(steps.size()) - 1);
        Request request{&source, node, {&source.constants, {{"i", index}, {"t", t}, {"item", item}}}};
        // Read only once the scope is in place, because the name usually has to differ from step
        // to step.
        request.name = request.read("name").text();
        requests.push_back(std::move(request));
    }
}

}  // namespace

std::vector<Picture> expandPictures(const std::deque<Source>& sources, const std::vector<Language>& languages,
                                    std::string_view only) {
    std::vector<Request> requests;
    for (const Source& source : sources) {
        for (const auto node : source.products) within(source.name, [&] { addRequests(source, node, requests); });
    }
    // Names are compared across all sources before the filter below, so a clash is reported even
    // when only some pictures are asked for.
    std::map<std::string, const Source*> declaredIn;
    for (const Request& request : requests) {
        const auto [first, isNew] = declaredIn.emplace(request.name, request.source);
        if (!isNew) throw Error("{}: {} is also in {}", request.source->name, request.name, first->second->name);
    }
    std::erase_if(requests, [&](const Request& request) {
        // Keeps a request if its name contains the text or the name of its source ends with it; an
        // empty text keeps them all.
        return request.name.find(only) == only.npos && !request.source->name.ends_with(only);
    });

    // Sized in advance so that each task writes just its own element, which needs no lock and
    // preserves the order.
    std::vector<std::vector<Picture>> expanded(requests.size());
    forEachInParallel(requests.size(), [&](std::size_t i) {
        const Request& request = requests[i];
        const bool isFont = request.node.name() == std::string_view("font");
        expanded[i] = within(fmt::format("{}: {}", request.source->name, request.name), [&] {
            // A font is expanded once, with the first language, so the list of languages must not
            // be empty.
            return isFont ? expandFont(request, languages.front()) : expandPicture(request, languages);
        });
    });
    std::vector<Picture> pictures;
    for (auto& some : expanded) std::ranges::move(some, std::back_inserter(pictures));
    return pictures;
}

}  // namespace orb::pack
