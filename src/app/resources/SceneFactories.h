#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace orb {

using SceneFactory = std::function<RefPtr<Scene>()>;

/// The scenes that the application core switches to without knowing them. The shell installs them at launch.
struct SceneFactories {
    SceneFactory menu;
    SceneFactory play;
    SceneFactory agreement;
};

inline SceneFactories& sceneFactories() {
    static SceneFactories factories;
    return factories;
}

}  // namespace orb
