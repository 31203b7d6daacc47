#pragma once

#include <optional>

#include "engine/base/Bytes.h"

namespace orb {

/// Pixels in memory: premultiplied RGBA, top row first.
struct Image {
    /// No decoder accepts a longer side, so a small hostile file cannot ask for gigabytes.
    static constexpr int kMaxSide = 4096;

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(std::size_t{4} * width * height) {}

    static bool isSoundSize(std::int64_t width, std::int64_t height) {
        return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
    }

    std::uint8_t* at(int x, int y) { return &pixels[4 * (static_cast<std::size_t>(y) * width + x)]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[4 * (static_cast<std::size_t>(y) * width + x)]; }

    int width = 0;
    int height = 0;
    Bytes pixels;
};

/// A part of an image, from its top left.
struct ImageArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// The smallest area around every pixel that is not wholly transparent, with one clear pixel to spare all round where
/// there is room, so that the edges fade as before when the part is scaled or turned; one pixel when nothing shows.
ImageArea shownArea(const Image& image);
Image cropped(const Image& image, const ImageArea& area);

/// Undoes the premultiplication, for files and for the window system.
Bytes withStraightAlpha(Bytes pixels);

/// Decodes PNG or WebP, told apart by content.
std::optional<Image> decodeImage(ByteView file);
Bytes encodePng(const Image& image);
/// Lossless.
Bytes encodeWebp(const Image& image);

/// Copies premultiplied native-endian ARGB words, as Cairo draws them.
Image imageFromArgb32(const std::uint8_t* rows, int width, int height, int stride);

}  // namespace orb
