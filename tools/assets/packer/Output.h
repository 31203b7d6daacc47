#pragma once

#include "packer/Painter.h"

namespace orb::pack {

/// Brings the asset folder up to date: writes what changed since the last run, as `manifest` records it, and deletes
/// what the sources no longer make. The files of `artFolder` that are not SVG are copied as they are.
void writeAssets(const std::vector<Picture>& pictures, Painter& painter, const fs::path& artFolder,
                 const fs::path& manifest, const fs::path& assetFolder);

}  // namespace orb::pack
