/*
 * Converts between image files and premultiplied pixels in memory, and trims and copies those
 * pixels. Both decoders produce straight alpha, which decodeImage premultiplies once at the end;
 * both encoders go back through withStraightAlpha first. Decoders check the size in the header
 * before they allocate pixels. Failed decoding gives no image, and failed encoding gives empty
 * bytes.
 */
#include "engine/image/Image.h"

#include <png.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstring>

namespace orb {
namespace {

void premultiply(Bytes& pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Rounds to the nearest value: 200 at alpha 128 becomes (25600 + 127) / 255 = 100. Alpha
        // itself is left alone.
        for (std::size_t c = i; c < i + 3; ++c) pixels[c] = (pixels[c] * pixels[i + 3] + 127) / 255;
    }
}

std::optional<Image> decodePng(ByteView file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) return {};
    if (!Image::isSoundSize(png.width, png.height)) {
        // libpng still holds its reading state here, since only a finished or failed read releases
        // it by itself.
        png_image_free(&png);
        return {};
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(png.width, png.height);
    // A row stride of 0 means tightly packed rows, top first, which is how Image stores them.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return {};
    return image;
}

std::optional<Image> decodeWebp(ByteView file) {
    int width = 0;
    int height = 0;
    if (!WebPGetInfo(file.data(), file.size(), &width, &height) || !Image::isSoundSize(width, height)) return {};
    Image image(width, height);
    if (!WebPDecodeRGBAInto(file.data(), file.size(), image.pixels.data(), image.pixels.size(), 4 * width)) return {};
    return image;
}

}  // namespace

Bytes withStraightAlpha(Bytes pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const int alpha = pixels[i + 3];
        // Zero alpha would divide by zero, and full alpha changes nothing.
        if (alpha == 0 || alpha == 255) continue;
        // The 100 from above returns as (25500 + 64) / 128 = 199, so a round trip can lose a step.
        // A colour larger than its alpha would pass 255, hence the limit.
        for (std::size_t c = i; c < i + 3; ++c) pixels[c] = std::min(255, (pixels[c] * 255 + alpha / 2) / alpha);
    }
    return pixels;
}

std::optional<Image> decodeImage(ByteView file) {
    // Whatever does not begin as a RIFF container is left to libpng to accept or refuse.
    auto image = asText(file).starts_with("RIFF") ? decodeWebp(file) : decodePng(file);
    if (image) premultiply(image->pixels);
    return image;
}

Bytes encodePng(const Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes file(size);
    const Bytes pixels = withStraightAlpha(image.pixels);
    // The buffer starts at the largest size the PNG could need; size then holds the bytes really
    // written.
    file.resize(png_image_write_to_memory(&png, file.data(), &size, 0, pixels.data(), 0, nullptr) ? size : 0);
    return file;
}

Bytes encodeWebp(const Image& image) {
    std::uint8_t* encoded = nullptr;
    const Bytes pixels = withStraightAlpha(image.pixels);
    const std::size_t size =
        WebPEncodeLosslessRGBA(pixels.data(), image.width, image.height, 4 * image.width, &encoded);
    // On failure the pointer stays null and the size is 0, which makes an empty result.
    Bytes file(encoded, encoded + size);
    WebPFree(encoded);
    return file;
}

ImageArea shownArea(const Image& image) {
    // The right and bottom edges are exclusive, so right stays 0 only if no pixel shows.
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y)[3] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) left = top = 0;
    // A lone pixel at x = 5 in a row of 10 has left 5 and right 6, which gives a start of 4 and a
    // width of 3. With nothing shown, the same sums come to a single pixel.
    const int shownLeft = std::max(0, left - 1);
    const int shownTop = std::max(0, top - 1);
    return {shownLeft, shownTop, std::min(image.width, right + 1) - shownLeft,
            std::min(image.height, bottom + 1) - shownTop};
}

// The area must lie within the image, as one from shownArea does.
Image cropped(const Image& image, const ImageArea& area) {
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        std::copy_n(image.at(area.left, area.top + y), std::size_t{4} * area.width, part.at(0, y));
    }
    return part;
}

Image imageFromArgb32(const std::uint8_t* rows, int width, int height, int stride) {
    Image image(width, height);
    std::uint8_t* out = image.pixels.data();
    for (int y = 0; y < height; ++y, rows += stride) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, rows + sizeof argb * x, sizeof argb);
            // The shifts pick red, green, blue, then alpha: 0x80402010 is stored as 40 20 10 80.
            // The stride counts bytes and may include padding after each row.
            for (const int shift : {16, 8, 0, 24}) *out++ = static_cast<std::uint8_t>(argb >> shift);
        }
    }
    return image;
}

}  // namespace orb
