/*
 * Packs drawn pictures into one texture and writes down where they landed. packSheet cuts the
 * frames to their kept part, tries a range of widths and copies the pixels. It leaves sizes and
 * positions in the Frame objects that describeFrames and describeFont read, so it has to run
 * before them. Frames do not own their Picture, so the pictures must outlive these calls.
 */
#include "packer/Sheet.h"

#include <algorithm>
#include <climits>
#include <sstream>

namespace orb::pack {
namespace {

constexpr int kMaxSide = 2048;
// Widths of 32, 64 and so on up to 2048 are tried.
constexpr int kWidthStep = 32;
/// Each frame's edge pixels are repeated this far outwards, so that filtering never reads a neighbour.
constexpr int kBorder = 1;

void trim(Frame& frame) {
    const Image& image = frame.image;
    frame.width = image.width;
    frame.height = image.height;
    if (!frame.picture->trim) return;
    const ImageArea shown = shownArea(image);
    frame.left = shown.left;
    frame.top = shown.top;
    frame.width = shown.width;
    frame.height = shown.height;
}

/// Drops each frame into the highest free place of a texture that wide; returns the height used.
int place(const std::vector<Frame*>& frames, int sheetWidth) {
    // Holds, for each column, the first row below everything placed so far.
    std::vector<int> skyline(sheetWidth);
    for (Frame* frame : frames) {
        const int width = frame->width + 2 * kBorder;
        // One more than the greatest height allowed, so packSheet rejects this width.
        if (width > sheetWidth) return kMaxSide + 1;
        int bestX = 0;
        int bestY = INT_MAX;
        for (int x = 0; x + width <= sheetWidth; ++x) {
            // A column level with its left neighbour can give no higher place than that one, and a
            // column already at or below the best place cannot beat it.
            if ((x > 0 && skyline[x] == skyline[x - 1]) || skyline[x] >= bestY) continue;
            // The frame rests on the furthest filled column under it, and gaps above it are lost.
            // With a skyline of 5 5 0 0 0 and a width of 3, x = 0 gives 5 and x = 2 gives 0, so it
            // goes to x = 2.
            const int y = *std::max_element(&skyline[x], &skyline[x] + width);
            if (y < bestY) std::tie(bestX, bestY) = std::pair(x, y);
        }
        std::fill_n(&skyline[bestX], width, bestY + frame->height + 2 * kBorder);
        frame->x = bestX + kBorder;
        frame->y = bestY + kBorder;
    }
    return std::ranges::max(skyline);
}

void copyWithBorder(const Frame& frame, Image& texture) {
    for (int y = -kBorder; y < frame.height + kBorder; ++y) {
        for (int x = -kBorder; x < frame.width + kBorder; ++x) {
            // Clamping makes the border, corners included, repeat the nearest kept pixel.
            const auto* pixel = frame.image.at(frame.left + std::clamp(x, 0, frame.width - 1),
                                               frame.top + std::clamp(y, 0, frame.height - 1));
            std::copy_n(pixel, 4, texture.at(frame.x + x, frame.y + y));
        }
    }
}

bool isOpaque(const Image& image) {
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) {
        if (image.pixels[alpha] != 255) return false;
    }
    return true;
}

// A property list pairs a key with the element right after it; the caller fills in that element.
pugi::xml_node addEntry(pugi::xml_node dictionary, const char* key, const char* type) {
    dictionary.append_child("key").text() = key;
    return dictionary.append_child(type);
}

void describeFrame(const Frame& frame, pugi::xml_node entry) {
    const auto add = [&](const char* key, int value) { addEntry(entry, key, "integer").text() = value; };
    add("x", frame.x);
    add("y", frame.y);
    add("width", frame.width);
    add("height", frame.height);
    if (frame.width != frame.image.width || frame.height != frame.image.height) {
        add("left", frame.left);
        add("top", frame.top);
        add("fullWidth", frame.image.width);
        add("fullHeight", frame.image.height);
    }
    if (isOpaque(frame.image)) addEntry(entry, "opaque", "true");
}

}  // namespace

Image packSheet(std::vector<Frame>& frames) {
    std::vector<Frame*> tallestFirst;
    for (Frame& frame : frames) {
        trim(frame);
        tallestFirst.push_back(&frame);
    }
    std::ranges::stable_sort(tallestFirst, std::greater(), &Frame::height);

    int bestWidth = 0;
    int bestArea = INT_MAX;
    for (int width = kWidthStep; width <= kMaxSide; width += kWidthStep) {
        const int height = place(tallestFirst, width);
        // Testing the height first keeps the product within 2048 * 2048. On equal areas the
        // narrower width stays.
        if (height <= kMaxSide && width * height < bestArea)
            std::tie(bestWidth, bestArea) = std::pair(width, width * height);
    }
    // An empty list does not get here, as it has height 0 at width 32, so front() has a frame to
    // name.
    if (bestWidth == 0) {
        throw Error("overflows {0} x {0}; its tallest picture is {1}", kMaxSide,
                    tallestFirst.front()->picture->place());
    }
    // Placed again, because the frames still hold their positions at the last width tried.
    Image texture(bestWidth, place(tallestFirst, bestWidth));
    for (const Frame& frame : frames) copyWithBorder(frame, texture);
    return texture;
}

std::string describeFrames(const std::vector<Frame>& frames, const std::string& texture) {
    pugi::xml_document document;
    auto plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const auto root = plist.append_child("dict");
    addEntry(root, "texture", "string").text() = texture.c_str();
    const auto list = addEntry(root, "frames", "dict");
    for (const Frame& frame : frames) describeFrame(frame, addEntry(list, frame.picture->name.c_str(), "dict"));
    std::ostringstream text;
    document.save(text, " ");
    return text.str();
}

std::string describeFont(const std::vector<Frame>& glyphs, const std::string& texture) {
    // There must be at least one glyph; the first gives the line metrics for the whole font.
    const GlyphMetrics& font = *glyphs.front().picture->glyph;
    std::string text =
        fmt::format("common lineHeight={} base={}\npage file=\"{}\"\n", font.lineHeight, font.base, texture);
    for (const Frame& frame : glyphs) {
        const GlyphMetrics& glyph = *frame.picture->glyph;
        // With a padding of 10, a kept part that starts at column 7 gets an xoffset of -3.
        text += fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={}\n",
                            static_cast<int>(glyph.character), frame.x, frame.y, frame.width, frame.height,
                            frame.left - glyph.padding, frame.top - glyph.padding, glyph.advance);
    }
    return text;
}

}  // namespace orb::pack
