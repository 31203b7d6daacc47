#pragma once

#include "sound/Signal.h"

namespace orb::synth {

/// The echoes alone, of a room in which they fall by 60 dB in that many seconds. Longer than the input by its tail.
Signal reverberate(const Signal& input, double seconds);

}  // namespace orb::synth
