#pragma once

#include "sound/Score.h"
#include "sound/Signal.h"

namespace orb::synth {

/// The finished sound at its loudness. Throws std::runtime_error if it is silent, would clip or lacks an instrument.
Signal mix(const Sound& sound, const Score& score);

}  // namespace orb::synth
