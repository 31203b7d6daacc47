#pragma once

#include "app/resources/SceneFactories.h"
#include "services/Opening.h"
#include "services/consent/GdprManager.h"
#include "services/promotion/CrossManager.h"
#include "services/promotion/MoreManager.h"
#include "support/AppTest.h"

namespace orb {

using Texts = std::vector<std::string>;

/// The core with the services on top, and an empty layer in place of the menu.
class ServicesTest : public AppTest {
protected:
    struct Menu : Layer {};

    ServicesTest() {
        sceneFactories().menu = [this] {
            ++m_menusMade;
            return Scene::create(makeRef<Menu>());
        };
    }
    ~ServicesTest() override { purgeServices(); }

    static void purgeServices() {
        director().closeScenes();
        CrossManager::purgeCrossManager();
        MoreManager::closeInstance();
        GdprManager::purgeGdprManager();
    }

    /// Launches, or launches again, up to the first scene.
    void start(std::string language = "en", std::string country = "US") {
        m_host.answers["getLanguage"] = std::move(language);
        m_host.answers["gdpr_getCountry"] = std::move(country);
        purgeServices();
        launch();
        director().runWithScene(firstScene());
        step();
    }

    /// The layer of the scene that has entered, if it is of that type.
    template <class Screen>
    static Screen* showing() {
        if (director().isSwitching()) return nullptr;
        return dynamic_cast<Screen*>(director().getRunningScene()->getChildren().at(0).get());
    }
    template <class Screen>
    static bool reaches(float seconds) {
        return runUntil([] { return showing<Screen>() != nullptr; }, seconds);
    }

    int m_menusMade = 0;
};

}  // namespace orb
