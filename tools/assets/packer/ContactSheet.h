#pragma once

#include "packer/Painter.h"

namespace orb::pack {

/// Writes the pictures side by side, named and at play size, as "<n>.png" and "<n>-grey.png".
void writeContactSheets(const std::vector<Picture>& pictures, Painter& painter, const fs::path& folder);

}  // namespace orb::pack
