/*
 * Lays pictures out in rows on pages, draws them over a dark ground with captions, and writes each
 * page in colour and in grey. layOut() only works out places, as indices into the list of
 * pictures, so that list must keep its order until the pages are done. Painting the pictures comes
 * first and composing the pages second, and both steps run in parallel.
 */
#include "packer/ContactSheet.h"

#include <algorithm>

namespace orb::pack {
namespace {

constexpr int kPageSide = 1500;
constexpr int kGap = 6;
constexpr int kCaptionHeight = 14;
constexpr int kLeastCellWidth = 60;

// `width` is the room kept for the picture and its caption, which is more than the picture's own
// width if that is below kLeastCellWidth.
struct Cell {
    std::size_t index = 0;
    int x = 0;
    int y = 0;
    int width = 0;
};

struct Page {
    std::vector<Cell> cells;
    int height = 0;
};

std::vector<Page> layOut(const std::vector<Picture>& pictures) {
    std::vector<Page> pages(1);
    int x = kGap;
    int y = kGap;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int width = std::max(pictures[i].width, kLeastCellWidth);
        const int height = pictures[i].height + kCaptionHeight + kGap;
        // A new row starts under the lowest cell so far. For widths of 1000 and 600, the second
        // would begin at 1012 and end at 1612, past 1500, so it goes to the next row.
        if (x + width > kPageSide) std::tie(x, y) = std::pair(kGap, pages.back().height);
        // A picture too tall for any page stays on an empty one, which then grows beyond
        // kPageSide. Without the test for cells, a blank page would be left before it.
        if (y + height > kPageSide && !pages.back().cells.empty()) {
            pages.emplace_back();
            x = y = kGap;
        }
        pages.back().cells.push_back({i, x, y, width});
        pages.back().height = std::max(pages.back().height, y + height);
        x += width + kGap;
    }
    return pages;
}

/// The page's ground, with a lighter field and a caption for each picture.
Picture backdropOf(const Page& page, const std::vector<Picture>& pictures) {
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}">)"
                                  R"(<rect width="{0}" height="{1}" fill="#14122b"/>)",
                                  kPageSide, page.height);
    for (const Cell& cell : page.cells) {
        const Picture& picture = pictures[cell.index];
        svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#272450"/>)", cell.x, cell.y,
                           picture.width, picture.height);
        // Glyph pictures get a field but no caption.
        if (picture.glyph) continue;
        svg += fmt::format(R"(<label text="{}" x="{}" y="{}" width="{}" height="{}" size="11" weight="400"/>)",
                           fs::path(picture.name).stem().string(), cell.x, cell.y + picture.height, cell.width + kGap,
                           kCaptionHeight);
    }
    return {.name = "contact sheet", .width = kPageSide, .height = page.height, .svg = svg + "</svg>"};
}

void drawOver(const Image& image, const Cell& cell, Image& page) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < std::min(image.width, page.width - cell.x); ++x) {
            const auto* over = image.at(x, y);
            auto* under = page.at(cell.x + x, cell.y + y);
            // The colours in `over` are already multiplied by their alpha, so only the ground is
            // scaled. For 100 at alpha 128 over 40 this gives 100 + 40 * 127 / 255 = 119. The
            // alpha of the page is left alone, as its ground is opaque.
            for (int c = 0; c < 3; ++c) under[c] = std::min(255, over[c] + under[c] * (255 - over[3]) / 255);
        }
    }
}

Image inGrey(Image image) {
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += 4) {
        // The weights add up to 1000, so white stays 255, while pure red becomes 76. The sum is
        // worked out before the fill overwrites the channels it reads, and alpha is kept.
        std::fill_n(pixel, 3, (299 * pixel[0] + 587 * pixel[1] + 114 * pixel[2]) / 1000);
    }
    return image;
}

}  // namespace

void writeContactSheets(const std::vector<Picture>& pictures, Painter& painter, const fs::path& folder) {
    if (pictures.empty()) throw Error("no picture matches");
    std::vector<Image> images(pictures.size());
    // The vector has its full size beforehand and each task writes its own element, so no lock is
    // needed.
    forEachInParallel(pictures.size(), [&](std::size_t i) { images[i] = painter.paint(pictures[i]); });

    const auto pages = layOut(pictures);
    forEachInParallel(pages.size(), [&](std::size_t i) {
        Image page = painter.paint(backdropOf(pages[i], pictures));
        for (const Cell& cell : pages[i].cells) drawOver(images[cell.index], cell, page);
        writeFile(folder / fmt::format("{}.png", i + 1), asText(encodePng(page)));
        writeFile(folder / fmt::format("{}-grey.png", i + 1), asText(encodePng(inGrey(page))));
    });
    fmt::print("{} pages in {}\n", pages.size(), folder.string());
}

}  // namespace orb::pack
