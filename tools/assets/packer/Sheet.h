#pragma once

#include "engine/image/Image.h"
#include "packer/Picture.h"

namespace orb::pack {

struct Frame {
    const Picture* picture = nullptr;
    Image image;
    /// The part of the image that is kept.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    /// Where that part lies in the texture.
    int x = 0;
    int y = 0;
};

/// Trims and places the frames, and returns their texture. Fails if they need more than a phone is sure to load.
Image packSheet(std::vector<Frame>& frames);

std::string describeFrames(const std::vector<Frame>& frames, const std::string& texture);
std::string describeFont(const std::vector<Frame>& glyphs, const std::string& texture);

}  // namespace orb::pack
