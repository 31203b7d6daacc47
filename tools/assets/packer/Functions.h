#pragma once

#include "packer/Expression.h"

namespace orb::pack {

/// Calls one of the functions that docs/art-sources.md lists.
Value callFunction(std::string_view name, Arguments arguments, const Definer& define);

}  // namespace orb::pack
