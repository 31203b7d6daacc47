#pragma once

#include <string_view>

#include "board/model/Pieces.h"

namespace orb {

/// A second blast looks like a bomb.
std::string_view jewelFrameName(BlockColor color, SpecialKind special);
std::string_view blockFrameName(const BlockData& block);

}  // namespace orb
