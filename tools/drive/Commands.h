#pragma once

#include <string>

namespace orb {

/// The commands that Driver::run knows, one a line, each with what it does.
std::string describeCommands();

}  // namespace orb
