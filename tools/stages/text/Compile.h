#pragma once

#include "board/format/StageRecord.h"
#include "stages/text/Draft.h"

namespace orb::stages {

/// The record that the game reads. Generators, exits and the shapes of pipes follow from the flows. A move limit or
/// star scores that the draft leaves out stay at the record's defaults.
StageRecord compile(const Draft& draft);

}  // namespace orb::stages
