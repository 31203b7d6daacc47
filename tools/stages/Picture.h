#pragma once

#include <filesystem>
#include <vector>

#include "stages/Catalog.h"
#include "stages/Measure.h"

// Pictures to look at: the boards of many stages on a page, and the win rates by stage.
namespace orb::stages {

/// One PNG page for each hundred stages; returns the files written.
std::vector<std::filesystem::path> drawContactSheets(const StageSet& set, const std::filesystem::path& folder,
                                                     std::string_view prefix);
void drawWinRatePlot(const std::vector<Measure>& measures, const std::filesystem::path& file);

}  // namespace orb::stages
