#include "packer/Checks.h"

#include <algorithm>
#include <cstdlib>

#include "packer/Support.h"

namespace orb::pack {
namespace {

/// How far apart two pixels are: the mean of their colour channels' differences, 0 to 255.
double distance(const std::uint8_t* a, const std::uint8_t* b) {
    return (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2])) / 3.0;
}

/// The mean step from each pixel to the one `step` further on: to its right, or below it.
struct Steps {
    double inside = 0;
    /// From the last column to the first, or from the bottom row to the top.
    double across = 0;
};

Steps stepsAlong(const Image& image, bool rightwards) {
    const int length = rightwards ? image.width : image.height;
    const int breadth = rightwards ? image.height : image.width;
    const auto pixel = [&](int along, int across) {
        return rightwards ? image.at(along, across) : image.at(across, along);
    };
    Steps steps;
    for (int across = 0; across < breadth; ++across) {
        for (int along = 0; along + 1 < length; ++along)
            steps.inside += distance(pixel(along, across), pixel(along + 1, across));
        steps.across += distance(pixel(length - 1, across), pixel(0, across));
    }
    steps.inside /= static_cast<double>(breadth) * std::max(1, length - 1);
    steps.across /= breadth;
    return steps;
}

bool isEdge(const Image& image, int x, int y) {
    return x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1;
}

}  // namespace

void checkTiles(const Image& image) {
    // Half again the step inside, and a little for rounding: a seam is many times that.
    constexpr double kAllowance = 1.5;
    constexpr double kRounding = 2;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (isEdge(image, x, y) && image.at(x, y)[3] != 255)
                throw Error("does not tile: ({}, {}) is not opaque", x, y);
        }
    }
    for (const bool rightwards : {true, false}) {
        const Steps steps = stepsAlong(image, rightwards);
        if (steps.across > kAllowance * steps.inside + kRounding) {
            throw Error("does not tile: its {} edges differ by {:.1f} where neighbouring pixels differ by {:.1f}",
                        rightwards ? "left and right" : "top and bottom", steps.across, steps.inside);
        }
    }
}

void checkCovers(const Image& drawn, const Image& bare, const Image& cover, int margin) {
    // Below this the two drawings differ only by rounding.
    constexpr double kOrnament = 12;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            if (distance(drawn.at(x, y), bare.at(x, y)) + std::abs(drawn.at(x, y)[3] - bare.at(x, y)[3]) < kOrnament) {
                continue;
            }
            for (int v = std::max(0, y - margin); v <= std::min(drawn.height - 1, y + margin); ++v) {
                for (int u = std::max(0, x - margin); u <= std::min(drawn.width - 1, x + margin); ++u) {
                    if (cover.at(u, v)[3] > 0) {
                        throw Error("an ornament at ({}, {}) lies within {} px of a cover, at ({}, {})", x, y, margin,
                                    u, v);
                    }
                }
            }
        }
    }
}

}  // namespace orb::pack
