#pragma once

#include "sound/Score.h"
#include "sound/Signal.h"

namespace orb::synth {

/// One note held for that long, followed by its release.
Signal playNote(const Instrument& instrument, double hertz, double seconds);

}  // namespace orb::synth
