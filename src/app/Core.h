#pragma once

#include "kit/widgets/Builders.h"

namespace orb {

/// The size that every screen is laid out in; the view stretches it over the window.
inline constexpr Size g_designSize = kDesignSize;

/// The part of the launch that needs no scene: settings, view, asset folders, the manager with the saves, the common
/// sheets and the launch count. The engine's asset roots and writable folder must be set.
void startCore();

/// Closes the scenes, then releases the sound, the manager and the server variables.
void stopCore();

}  // namespace orb
