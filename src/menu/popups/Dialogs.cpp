/*
 * Builds the menu's question popups: continue or restart the arcade, quit, and watch a film for a
 * reward. They reach the screen through showWarning, which adds the layer and plays the warning
 * sound; showDialog first sets the usual message height. The answers call back into the scene.
 */
#include <fmt/format.h>

#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "board/format/StageFile.h"
#include "engine/scene/Director.h"
#include "kit/layers/GxPopLayer.h"
#include "kit/util/Files.h"
#include "menu/MenuScene.h"
#include "menu/Style.h"

namespace orb {
namespace {

/// The menu offers only the first of the arcade's save slots.
constexpr int kArcadeSlot = 0;

}  // namespace

void MenuScene::showWarning(const RefPtr<GxPopLayer>& popup) {
    addLayer(popup);
    app().playSoundEffect(kWarningSound);
}

void MenuScene::showDialog(const RefPtr<GxPopLayer>& popup) {
    popup->setMessagePositionY(0.65f);
    showWarning(popup);
}

void MenuScene::onClick_Arcade() {
    // Without a saved game there is nothing to ask, and a new one starts at once.
    if (!vtutils::bExistFile(vtutils::writableFilePath(arcadeFileName(kArcadeSlot)))) return OnClick_Arcade_new();
    showDialog(GxPopLayer::createYesNo(
        fmt::format("{}\n\n{}", localText("menu_continue_arcade1"), localText("menu_continue_arcade2")),
        [this] { OnClick_Arcade_Continue(); }, [this] { OnClick_Arcade_new(); }));
}

void MenuScene::OnClick_Arcade_Continue() {
    app().m_arcadeSaved = true;
    startPlay(GAMEMODE_ARCADE, kArcadeSlot);
}

void MenuScene::OnClick_Arcade_new() {
    // The old save is removed and the flag cleared before play starts, so that the new game does
    // not begin as a continued one.
    vtutils::removeFile(arcadeFileName(kArcadeSlot));
    app().m_arcadeSaved = false;
    startPlay(GAMEMODE_ARCADE, kArcadeSlot);
}

void MenuScene::onClick_Back() {
    constexpr float kY = GxPopLayer::kButtonY;
    const auto popup = GxPopLayer::create();
    const auto [width, height] = popup->getPopSize();
    popup->hide_Back_Btn();
    popup->setMessage(localText("quitMessage"));
    // Yes and No sit at the quarter points, moved 45 outwards to make room for the middle button:
    // on a popup 600 wide, at 495 and 105.
    popup->addYesBtnFrame("common/btn_yes.webp", {width * 0.75f + 45, kY}, [this] { OnClick_Quit_End(); });
    popup->addNoBtnFrame("common/btn_no.webp", {width * 0.25f - 45, kY}, hideMidAd);
    popup->getPanel()->add(popup->makeButton("common/btn_moregame.webp", [this] { onClick_MoreQuit(); }),
                           {width / 2, kY});
    // Low on the screen, to leave room for the ad.
    popup->getPanel()->setPositionY(height / 2 + 10);

    // Both answers take this ad down again: No directly, Yes in OnClick_Quit_End.
    showMidAd(0);
    showDialog(popup);
    igaworksendsession();
}

void MenuScene::OnClick_Quit_End() {
    hideMidAd();
    director().requestEnd();
}

void MenuScene::onClick_MoreQuit() {
    sendTrackerInfo("MENU", "MAINMENU", "SELECT", "END_CALLSHOP");
    onClick_More();
}

void MenuScene::showRewardPop() {
    const auto popup = GxPopLayer::createYesNo(localText("movie_ads"), [this] { onClick_RewardPop(); });
    popup->setBackground(makeSprite("menu/reward.webp"), {0.5f, 0.72f});
    popup->setMessagePositionY(0.38f);
    // Goes past showDialog, which would overwrite the message height of 0.38 with 0.65.
    showWarning(popup);
}

}  // namespace orb
