/*
 * Starts, pauses and ends the game on the host's calls. Launching fills the scene factories and
 * starts the core before the first scene runs, and raises g_bAppInitEnd last, which opens the way
 * for the host's sound calls. The destructor takes the parts down in a fixed order.
 */
#include "shell/AppShell.h"

#include "app/AppFlags.h"
#include "app/AppManager.h"
#include "app/Core.h"
#include "app/resources/SceneFactories.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "kit/layers/VtLayer.h"
#include "menu/MenuScene.h"
#include "play/PlayScene.h"
#include "services/Opening.h"
#include "services/consent/AgreeScene.h"
#include "services/consent/GdprManager.h"
#include "services/promotion/CrossManager.h"
#include "services/promotion/MoreManager.h"
#include "shell/NativeMethods.h"

namespace orb {
namespace {

void installSceneFactories() {
    SceneFactories& factories = sceneFactories();
    factories.menu = MenuScene::scene;
    factories.play = PlayScene::scene;
    factories.agreement = AgreeScene::scene;
}

}  // namespace

AppShell::AppShell() {
    continueAndroidAgree = false;
    g_pauseApp = false;
    g_bAppInitEnd = false;
}

AppShell::~AppShell() {
    stopCore();
    CrossManager::purgeCrossManager();
    MoreManager::closeInstance();
    director().end();
    GdprManager::purgeGdprManager();
}

bool AppShell::applicationDidFinishLaunching() {
    installSceneFactories();
    startCore();
    director().runWithScene(firstScene());
    g_bAppInitEnd = true;
    return true;
}

void AppShell::applicationDidEnterBackground() {
    // Stays set on the return to the foreground. NativeSetSoundResume clears it, and does nothing
    // if it finds it unset.
    g_pauseApp = true;
    director().pause();
    audio().pauseMusic();
    audio().pauseAllEffects();
    NativeSetPause();
}

void AppShell::applicationWillEnterForeground() {
    director().resume();
    if (VtLayer* layer = runningMainLayer()) layer->onResume();
}

void AppShell::applicationScreenSizeChanged(int width, int height) {
    // A size with a zero or negative side is ignored, and the last good one stays.
    if (width > 0 && height > 0) director().getView().frameSize = {width, height};
}

}  // namespace orb
