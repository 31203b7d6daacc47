/*
 * Decides which popup greets the player in the menu, one at a time. checkPopUpProcess tries
 * promotions first, then a gift of gold, the question about a saved game, and the treasure popup.
 * Closing a promotion or a notice calls it again, so the popups follow one another until nothing
 * is due. Each branch uses up its own trigger before its popup shows, which is what ends the
 * chain.
 */
#include <algorithm>

#include <fmt/format.h>

#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "engine/base/Json.h"
#include "kit/layers/GxPopLayer.h"
#include "menu/MenuScene.h"
#include "menu/Style.h"
#include "services/promotion/CrossHost.h"
#include "services/promotion/CrossManager.h"
#include "services/promotion/ImageCache.h"

namespace orb {
namespace {

constexpr int kGoldGiftCounter = 1;
constexpr int kLaunchesBeforeAsking = 10;

CrossManager& promotions() {
    return *CrossManager::getInstance();
}

/// `event` is "show" or "click".
void reportPromotion(std::string_view event, std::string_view trackerLabel, const std::string& package) {
    // Chooses the wording of both reports: a "show" event becomes "show_push_cross" or
    // "show_noti_cross".
    const bool pushed = promotions().m_crossImageSized;
    Json::Value report;
    Json::Value& parameter = report["params"][0];
    parameter["key"] = fmt::format("cross_{}", event);
    parameter["value"] = 1;
    parameter["package"] = package;
    sendAnalytics(fmt::format("{}_{}_cross", event, pushed ? "push" : "noti"), toStyledJson(report));
    sendTrackerInfo("MENU", pushed ? "PUSH_CROSS" : "NOTI_CROSS", trackerLabel, "REVIEW");
}

/// The downloaded picture as one big button. Null if it does not load.
RefPtr<GxPopLayer> makePromotionPopup(std::string_view url, PopupButtonHandler onPicture, PopupButtonHandler onClose) {
    const std::string path = cachedImagePath(url);
    const RefPtr<Sprite> picture = Sprite::tryCreate(path);
    if (!picture) return nullptr;

    const Size natural = picture->getContentSize();
    // The smaller ratio keeps the whole picture on the screen: one twice the design width but of
    // equal height gets 0.5.
    const float fit = std::min(kDesignSize.width / natural.width, kDesignSize.height / natural.height);
    const float scale = promotions().m_crossImageSized ? 1 : fit;
    const Size size = natural * scale;

    RefPtr<GxPopLayer> popup = GxPopLayer::create();
    popup->setOpacity(204);
    popup->setPopSize(size);
    popup->hide_Back_Btn();
    popup->hide_Back_Img();
    // The popup's size is already scaled, so the button has to be scaled to match it.
    popup->addYesBtn(path, size.center(), std::move(onPicture))->setScale(scale);
    popup->addNoBtnFrame("common/cross_close.png", {size.width, size.height}, std::move(onClose))
        ->setAnchorPoint({1, 1});
    return popup;
}

}  // namespace

// Returns true when a popup was put up. On false the promotion and stage-open flags have been
// reset, as nothing is left to show.
bool MenuScene::checkPopUpProcess() {
    if (showCrossPromotion()) return true;

    if (saveData().getNotiGiftCnt(kGoldGiftCounter) > 0) {
        receivedNotiGift();
    } else if (!app().getSavedPopEnd() && app().getPlayCnt() >= kLaunchesBeforeAsking) {
        askAboutSavedGame();
    } else if (m_treasurePopDue && !m_popupLayer->isVisible()) {
        m_treasurePopDue = false;
        app().playSoundEffect(kWarningSound);
        showPop(Popup::Treasure);
    } else {
        promotions().setCrossCDNEnable(false);
        if (app().getStageOpenOn()) app().setStageOpenOn(false);
        return false;
    }
    return true;
}

// Shows the next promotion whose picture loads, and returns false when there is none. The first
// launch is left out.
bool MenuScene::showCrossPromotion() {
    CrossManager& list = promotions();
    while (app().getPlayCnt() > 1 && list.getCrossOn()) {
        hideAd();
        const int entry = list.getCrossIndex();
        // The entry is used up before its picture is tried, so a picture that fails is skipped and
        // the loop still ends. With two entries, entry 1 sets the index to 2 and switches the list
        // off.
        list.setCrossIndex(entry + 1);
        if (entry + 1 >= list.getCrossCnt()) list.setCrossOn(false);

        const std::string package = list.getCrossPackage(entry);
        const auto onPicture = [this, package] { cross_ok(package); };
        // The close button resumes the chain of popups.
        if (const auto popup =
                makePromotionPopup(list.getCrossUrl(entry), onPicture, [this] { checkPopUpProcess(); })) {
            addLayer(popup);
            reportPromotion("show", "SHOW", package);
            return true;
        }
    }
    return false;
}

void MenuScene::cross_ok(const std::string& package) {
    cross_goMarketApp(kPromotionStore, package);
    reportPromotion("click", "SELECT", package);
}

void MenuScene::receivedNotiGift() {
    const int gold = saveData().getNotiGiftCnt(kGoldGiftCounter);
    saveData().addGold(gold);
    // Cleared and saved together with the added gold, before the notice, so the gift is paid once.
    saveData().setNotiGiftCnt(kGoldGiftCounter, 0);
    app().saveSaveData();

    GxPopLayer* popup = showNotice(fmt::format("{} Gold!! \n {}", gold, localText("giftreceived")), 0.65f);
    popup->getPanel()->add(makeSprite("common/blank.webp"), {204, 362}, 11)->add(makeCaption(26, "Gift "), {158, 37});
}

void MenuScene::askAboutSavedGame() {
    // Set before the answer, so the question isn't repeated whichever button is pressed.
    app().setSavedPopEnd(true);
    m_popupOpen = true;
    showDialog(GxPopLayer::createYesNo(
        localText("savedask"), [this] { popCloseAndGoSignIn(); }, [this] { popClose(); }));
}

// The returned pointer does not own the popup: it relies on the scene keeping the added layer.
// Callers use it to decorate the panel.
GxPopLayer* MenuScene::showNotice(std::string_view message, float messageHeight) {
    m_popupOpen = true;
    const auto popup = GxPopLayer::createOk(message, [this] { popClose(); });
    popup->setMessagePositionY(messageHeight);
    addLayer(popup);
    return popup;
}

void MenuScene::popClose() {
    // Must precede checkPopUpProcess, which may open the next popup and set the flag again.
    m_popupOpen = false;
    refresh_ui();
    checkPopUpProcess();
}

void MenuScene::popCloseAndGoSignIn() {
    popClose();
    OnClick_GooLogin_End();
}

}  // namespace orb
