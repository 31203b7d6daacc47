/*
 * Waits for the menu and starts plays from it; both go through settledMenu, so that nothing acts
 * on a menu that is still arriving or about to give way to a load.
 */
#include "app/AppManager.h"
#include "app/resources/LoadingLayer.h"
#include "board/format/StageFile.h"
#include "drive/Driver.h"
#include "menu/MenuScene.h"

namespace orb {
namespace {

constexpr int kArcadeSlots = 3;

/// Null unless the menu has arrived and is not about to go.
MenuScene* settledMenu() {
    const bool leaving = director().isSwitching() || app().m_loadingLayer->getTarget() != LoadTarget::None;
    return leaving ? nullptr : Driver::screen<MenuScene>();
}

}  // namespace

bool Driver::untilMenu() {
    return until([] {
        const MenuScene* menu = settledMenu();
        return menu && (menu->m_touchInput || menu->isUpLayerExistAndModal());
    });
}

bool Driver::play(int mode, int number) {
    const auto chosen = static_cast<GameMode>(mode);
    // Any other mode gets a count of 0, which no number from 1 up can satisfy, so it is refused;
    // "play 2 4" fails as well, 4 being above the 3 slots.
    const int count = chosen == GAMEMODE_STAGE ? kMaxStageCount : chosen == GAMEMODE_ARCADE ? kArcadeSlots : 0;
    MenuScene* menu = settledMenu();
    if (!menu || number < 1 || number > count) return false;
    app().m_stageLoopLevel = locateStage(number - 1, app().m_stageFileCount).loopLevel;
    app().m_arcadeSaved = false;
    menu->startPlay(chosen, number - 1);
    return until([] { return app().m_playActive && !director().isSwitching(); });
}

}  // namespace orb
