#pragma once

#include "engine/scene/Layer.h"

// The way from the launch to the menu: the terms, consent and the splash, each only if it is due.
namespace orb {

/// Makes the launch's consent check and gives the scene to start with.
RefPtr<Scene> firstScene();
/// The consent scene or the splash. Also stores the game's name for the push notice.
RefPtr<Scene> sceneAfterTerms();

}  // namespace orb
