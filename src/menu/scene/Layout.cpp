/*
 * Builds the node tree of the menu, one method per region of the screen. Each method adds its
 * nodes to the scene or to m_uiLayer and keeps pointers to those that change later, such as labels
 * and popups. Buttons get a guard along with their handler, so whether a click counts depends on
 * the state of panels and popups at that moment. The methods that fill m_uiLayer need it to exist
 * already.
 */
#include "app/host/HostCalls.h"
#include "board/Kinds.h"
#include "engine/actions/Actions.h"
#include "kit/effects/Motions.h"
#include "menu/MenuScene.h"
#include "menu/Style.h"
#include "menu/map/StageMap.h"
#include "menu/panels/MakerPages.h"
#include "menu/panels/OptionPanel.h"
#include "menu/panels/SidePanel.h"
#include "menu/popups/StartPopup.h"

namespace orb {
namespace {

constexpr Vec2 kTopMiddle{0.5f, 1};

}  // namespace

void MenuScene::buildMap() {
    fillScreen(*add(makeSprite("bg/menu_bg.webp")));
    // The callbacks tie the map to the menu's state. Scrolling takes the stricter test,
    // isMapFree(), which also fails while a popup or the start popup shows; a tap needs
    // m_touchInput and isMainScreenFree().
    StageMap::Owner owner{
        .canScroll = [this] { return isMapFree(); },
        .canTap = [this] { return m_touchInput && isMainScreenFree(); },
        .onStageChosen = [this](int stage) { showStartPop(stage); },
    };
    m_mapView = add(makeRef<StageMap>(std::move(owner)), {0, 150});
}

void MenuScene::buildTopBar() {
    m_uiLayer->add(anchored(makeSprite("menu/title_logo.webp"), kTopMiddle), {360, 1280});
    m_uiLayer->add(anchored(makeSprite("menu/main_topshadow.webp"), kTopMiddle), {360, 1020});
    Node* bar = m_uiLayer->add(anchored(makeSprite("menu/menu_common.webp"), kTopMiddle), {360, 1126});

    bar->add(makeButton("menu/menu_google.webp", &MenuScene::onClick_Gplus, mainButton(kPanelOpenSound)), {68, 50});
    bar->add(makeButton("menu/menu_share.webp", onClick_GoShare, mainButton()), {498, 50});
    bar->add(makeButton("menu/menu_more.webp", &MenuScene::onClick_More, mainButton()), {578, 50});
    bar->add(makeButton("menu/menu_option.webp", &MenuScene::onClick_Option, mainButton(kPanelOpenSound)), {658, 50});
    bar->add(makeButton("menu/exit.webp", &MenuScene::onClick_Back, mainButton()), {678, 217});

    // The panels offer these four; the bar keeps their places.
    bar->add(hidden(makeButton("menu/menu_achieve.webp", &MenuScene::onClick_GameAchiv, sharedButton())), {338, 50});
    bar->add(hidden(makeButton("menu/menu_leader.webp", &MenuScene::onClick_GameLeader, sharedButton())), {418, 50});
    bar->add(hidden(makeButton("menu/menu_face.webp", onClick_GoFaceUrl, mainButton())), {498, 50});
    bar->add(hidden(makeButton("menu/menu_youtube.webp", goVantorpYouTube, mainButton())), {498, 50});

    m_rewardButton = m_uiLayer->add(
        makeImageButton("ext/ad_reward_main.webp", &MenuScene::onClick_RewardPop, mainButton()), {270, 1074});
    m_rewardButton->setDisabledImageAutoCreate();
    // Stays disabled until onChangeState() is called with true.
    m_rewardButton->setEnabled(false);
}

void MenuScene::buildModePanel() {
    Node* panel = m_uiLayer->add(anchored(makeSprite("menu/menu_mode.webp"), {0.5f, 0}), {360, 0});
    // These two use the shared guard, which still passes while the side panel is open and at rest.
    // The shop button below needs both panels closed.
    panel->add(makeButton("menu/btn_multi.webp", &MenuScene::onClick_MultiPlayer, sharedButton(kOpenSound)), {551, 74});
    panel->add(makeButton("menu/btn_arcade.webp", &MenuScene::onClick_Arcade, sharedButton(kNoSound)), {280, 74});
    panel->add(makeButton("menu/btn_shop.webp", &MenuScene::onClick_rubyback, mainButton(kOpenSound)), {78, 74});
}

void MenuScene::buildCounters() {
    // One recipe for the coin panel and the plus button, so both run the same handler under the
    // same guard and sound.
    const auto shopButton = [this](std::string_view frame) {
        return makeButton(frame, &MenuScene::onClick_rubyback, mainButton(kOpenSound));
    };
    Node* coinPanel = m_uiLayer->add(shopButton("menu/menu_coinpanel.webp"), {114, 978});
    // Anchored at its right end, so a longer number grows to the left and its last digit stays in
    // place.
    m_coinLabel = coinPanel->add(anchored(makeNumber(26), kAnchorRight), {180, 38});
    m_uiLayer->add(shopButton("menu/btn_plus.webp"), {214, 978});

    Node* starPanel = m_uiLayer->add(makeSprite("menu/menu_starpanel.webp"), {584, 978});
    m_starLabel = starPanel->add(makeNumber(26), {130, 38});
}

void MenuScene::buildDayGiftButton() {
    Node* button = m_uiLayer->add(
        makeButton("menu/ui_spin.webp", &MenuScene::OnClick_dayGift, mainButton("SND_MENU_DAY_GIFT")), {80, 862});
    // The free sign and the countdown share one spot on the button; refreshDayGift() shows one and
    // hides the other.
    m_dayGiftFree = button->add(makeSprite("menu/ui_spin_free.webp"), {70, 38});
    m_dayGiftFree->runAction(act::pulse(1.06f));
    m_dayGiftTime = button->add(makeCaption(24), {70, 33});
}

void MenuScene::buildPopups() {
    // Starts hidden and holds just the blocker; showPop() adds the popups on first use and
    // switches this layer on.
    m_popupLayer = add(hidden(Node::create()));
    m_popupLayer->add(makeSilentBlocker());
    const auto start = [this](int stage) { startPlay(GAMEMODE_STAGE, stage); };
    // A child of the scene and not of m_popupLayer, which is why isMapFree() and onKeyReleased()
    // test its visibility separately.
    m_startPopup = add(hidden(makeRef<StartPopup>(*this, mainButton(), start)));
}

void MenuScene::buildPanels() {
    // Captures the scene, not the panels, so it can be written before the two pointers are
    // assigned below. It rejects clicks on the backdrop while a panel is still moving or
    // m_popupOpen is set.
    const auto settled = [this] { return !m_popupOpen && !m_sidePanel->isMoving() && !m_optionPanel->isMoving(); };
    // Has to be made before the panels, as both receive a reference to this one backdrop.
    Node* backdrop = add(hidden(
        makeBlocker(clickHandler(&MenuScene::onClick_GplusBlackBack, {.guard = settled, .sound = kPanelCloseSound}))));
    m_sidePanel = add(makeRef<SidePanel>(*this, *backdrop));
    m_optionPanel = add(makeRef<OptionPanel>(*this, *backdrop));
}

}  // namespace orb
