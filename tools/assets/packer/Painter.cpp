/*
 * Draws the SVG of a picture into pixels and keeps the result on disk under a digest. paint
 * returns the kept image if it can be unpacked; otherwise the labels are typeset, the cover
 * elements are taken out, and the rest is rendered enlarged and shrunk. The covers are rendered
 * one by one and compared with the image, with and without its ornaments. These checks belong to
 * drawing, so they do not run for an image that was kept.
 */
#include "packer/Painter.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <set>
#include <sstream>

#include "engine/image/TextureArchive.h"
#include "packer/Checks.h"
#include "packer/Typesetter.h"

namespace orb::pack {
namespace {

constexpr TextureArchiveKey kCacheKey{};

constexpr std::string_view kCover = "cover";
constexpr const char* kOrnament = "ornament";

std::unique_ptr<pugi::xml_document> finishSvg(const Picture& picture) {
    auto document = std::make_unique<pugi::xml_document>();
    document->load_string(picture.svg.c_str());
    typesetLabels(*document);
    if (picture.glyph) {
        // Moves the origin inwards by the padding, which the width and height already include on
        // both sides. With a padding of 8 the box starts at -8 -8, leaving 8 units free to the
        // left of and above the glyph's cell.
        const auto box = fmt::format("{0} {0} {1} {2}", -picture.glyph->padding, picture.width, picture.height);
        document->document_element().attribute("viewBox") = box.c_str();
    }
    return document;
}

std::string print(const pugi::xml_document& document) {
    std::ostringstream svg;
    // Raw format adds no indentation or line breaks, which could show up as spaces inside text.
    document.save(svg, "", pugi::format_raw);
    return svg.str();
}

std::unique_ptr<pugi::xml_document> copyOf(const pugi::xml_document& document) {
    auto copy = std::make_unique<pugi::xml_document>();
    copy->reset(document);
    return copy;
}

void removeOrnaments(pugi::xml_node node) {
    for (pugi::xml_node child = node.first_child(); child;) {
        // Fetched before the child may be removed, as a removed node can no longer lead to its
        // sibling.
        const pugi::xml_node next = child.next_sibling();
        if (child.attribute(kOrnament).as_bool()) {
            node.remove_child(child);
        } else {
            removeOrnaments(child);
        }
        child = next;
    }
}

/// The covers of a picture, each alone, with the definitions they may use.
std::vector<std::pair<std::unique_ptr<pugi::xml_document>, int>> takeCovers(pugi::xml_document& document) {
    std::vector<std::pair<std::unique_ptr<pugi::xml_document>, int>> covers;
    pugi::xml_node root = document.document_element();
    // Each pass takes the first cover left under the root and removes it, so the loop ends with a
    // document free of such covers. Covers nested deeper are not found.
    for (pugi::xml_node cover = root.child(kCover.data()); cover; cover = root.child(kCover.data())) {
        auto alone = copyOf(document);
        pugi::xml_node aloneRoot = alone->document_element();
        for (pugi::xml_node child = aloneRoot.first_child(); child;) {
            const pugi::xml_node next = child.next_sibling();
            // Also drops the other covers still in the copy, so that just the definitions remain
            // beside the one appended below.
            if (child.name() != std::string_view("defs")) aloneRoot.remove_child(child);
            child = next;
        }
        pugi::xml_node group = aloneRoot.append_copy(cover);
        // SVG has no cover element and would not draw it; as a group, its content is rendered.
        group.set_name("g");
        group.remove_attribute("margin");
        // The margin is read from the cover in the document, so this has to come before its
        // removal. Without the attribute it is 0.
        covers.emplace_back(std::move(alone), cover.attribute("margin").as_int());
        root.remove_child(cover);
    }
    return covers;
}

Image rasterise(const std::string& svg, int width, int height) {
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Handle<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    // librsvg scales the document to fit the viewport, so supersampling needs a larger surface but
    // no change to the SVG.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const Handle<RsvgHandle, g_object_unref> handle(rsvg_handle_new_from_data(asBytes(svg).data(), svg.size(), &error));
    if (!handle || !rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) {
        const Handle<GError, g_error_free> owned(error);
        throw Error("does not render: {}", owned ? owned->message : "no reason given");
    }
    // Cairo may still hold back drawing; the flush completes it before the pixels are read
    // directly.
    cairo_surface_flush(surface.get());
    return imageFromArgb32(cairo_image_surface_get_data(surface.get()), width, height,
                           cairo_image_surface_get_stride(surface.get()));
}

Image shrink(const Image& large, int factor) {
    Image image(large.width / factor, large.height / factor);
    const int samples = factor * factor;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            for (int c = 0; c < 4; ++c) {
                // Starting from half the sample count rounds to the nearest value: with factor 2,
                // the samples 10, 10, 11 and 11 give (2 + 42) / 4 = 11 instead of 10.
                int sum = samples / 2;
                for (int s = 0; s < samples; ++s) sum += large.at(x * factor + s % factor, y * factor + s / factor)[c];
                image.at(x, y)[c] = sum / samples;
            }
        }
    }
    return image;
}

/// Premultiplied colour keeps its brightness when alpha is lowered, so no other blend mode is needed to draw light.
void makeLuminous(Image& image) {
    // Starts at 3 to visit the alpha bytes alone. Alpha is squared on a scale of 255 and rounded
    // up: 255 stays 255, 128 becomes 65, and 1 stays 1, so no visible pixel drops to zero.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        image.pixels[i] = (image.pixels[i] * image.pixels[i] + 254) / 255;
    }
}

Image render(const pugi::xml_document& document, const Picture& picture) {
    const int factor = picture.supersampling;
    Image image = rasterise(print(document), picture.width * factor, picture.height * factor);
    if (factor > 1) image = shrink(image, factor);
    return image;
}

Image draw(const Picture& picture) {
    const auto document = finishSvg(picture);
    // Has to come before the first render, or the covers would appear in the image itself.
    const auto covers = takeCovers(*document);
    Image image = render(*document, picture);
    // This check and the one for covers look at the image before makeLuminous changes its alpha.
    if (picture.tiles) checkTiles(image);
    if (!covers.empty()) {
        // The second render is made only when there is a cover to compare it with.
        const auto bare = copyOf(*document);
        removeOrnaments(*bare);
        const Image withoutOrnaments = render(*bare, picture);
        for (const auto& [cover, margin] : covers)
            checkCovers(image, withoutOrnaments, render(*cover, picture), margin);
    }
    if (picture.luminous) makeLuminous(image);
    return image;
}

}  // namespace

std::string Painter::digestOf(const Picture& picture) const {
    // Whatever else comes to influence the drawing has to be added here, or paint would return an
    // image kept from before the change. The glyph's padding counts because finishSvg writes it
    // into the viewBox.
    return digest(fmt::format("{} {} {} {} {} {}", m_version, picture.supersampling, picture.luminous, picture.tiles,
                              picture.glyph ? picture.glyph->padding : 0, picture.svg));
}

Image Painter::paint(const Picture& picture) {
    const fs::path kept = m_folder / digestOf(picture);
    if (fs::exists(kept)) {
        // A kept file that does not unpack is treated as absent: the picture is drawn again and
        // the file overwritten.
        if (auto image = unpackTextureArchive(asBytes(readFile(kept)), kCacheKey)) return *std::move(image);
    }
    Image image = within(picture.place(), [&] { return draw(picture); });
    writeFile(kept, asText(packTextureArchive(image, kCacheKey)));
    ++m_drawnCount;
    return image;
}

void Painter::keepOnly(const std::vector<Picture>& pictures) const {
    if (!fs::exists(m_folder)) return;
    std::set<fs::path> wanted;
    // Digests are computed afresh, so the old result of a picture that has changed is deleted too.
    for (const Picture& picture : pictures) wanted.insert(m_folder / digestOf(picture));
    for (const fs::path& file : listFiles(m_folder)) {
        if (!wanted.contains(file)) fs::remove(file);
    }
}

}  // namespace orb::pack
