#include "packer/Painter.h"

#include <librsvg/rsvg.h>

#include <set>
#include <sstream>

#include "engine/image/TextureArchive.h"
#include "packer/Typesetter.h"

namespace orb::pack {
namespace {

constexpr TextureArchiveKey kCacheKey{};

std::string finishSvg(const Picture& picture) {
    pugi::xml_document document;
    document.load_string(picture.svg.c_str());
    typesetLabels(document);
    if (picture.glyph) {
        const auto box = fmt::format("{0} {0} {1} {2}", -picture.glyph->padding, picture.width, picture.height);
        document.document_element().attribute("viewBox") = box.c_str();
    }
    std::ostringstream svg;
    document.save(svg, "", pugi::format_raw);
    return svg.str();
}

Image rasterise(const std::string& svg, int width, int height) {
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Handle<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const Handle<RsvgHandle, g_object_unref> handle(rsvg_handle_new_from_data(asBytes(svg).data(), svg.size(), &error));
    if (!handle || !rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) {
        const Handle<GError, g_error_free> owned(error);
        throw Error("does not render: {}", owned ? owned->message : "no reason given");
    }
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
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        image.pixels[i] = (image.pixels[i] * image.pixels[i] + 254) / 255;
    }
}

Image draw(const Picture& picture) {
    const int factor = picture.supersampling;
    Image image = rasterise(finishSvg(picture), picture.width * factor, picture.height * factor);
    if (factor > 1) image = shrink(image, factor);
    if (picture.luminous) makeLuminous(image);
    return image;
}

}  // namespace

std::string Painter::digestOf(const Picture& picture) const {
    return digest(fmt::format("{} {} {} {} {}", m_version, picture.supersampling, picture.luminous,
                              picture.glyph ? picture.glyph->padding : 0, picture.svg));
}

Image Painter::paint(const Picture& picture) {
    const fs::path kept = m_folder / digestOf(picture);
    if (fs::exists(kept)) {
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
    for (const Picture& picture : pictures) wanted.insert(m_folder / digestOf(picture));
    for (const fs::path& file : listFiles(m_folder)) {
        if (!wanted.contains(file)) fs::remove(file);
    }
}

}  // namespace orb::pack
