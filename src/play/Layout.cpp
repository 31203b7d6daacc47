/*
 * Builds the play screen into the PlayScreen held by m_ui. buildHud() adds the background, the bar
 * for the current mode and the item buttons; buildBoardWindow() adds the clipped board area;
 * buildOverlays() adds the popups and result pages on top of that. Parts that belong to one mode
 * are created only in that mode. Click handlers reach the solver through the scene, because init()
 * creates it after these methods have run.
 */
#include "app/host/HostCalls.h"
#include "board/StageSolver.h"
#include "engine/nodes/ClippingNode.h"
#include "play/PlayScene.h"
#include "play/PlayScreen.h"

namespace orb {

Node* PlayScene::getBoardContainer() {
    return m_ui->boardWindow;
}

Node* PlayScene::getOverlayLayer() {
    return m_ui->boardOverlay;
}

void PlayScene::buildHud() {
    fillScreen(*add(makeSprite("bg/bg.webp")));

    Layer* hud = add(Layer::create());
    Sprite* topBar = hud->add(anchored(makeSprite("gameui/top_bg.webp"), {0.5f, 1}), {360, 1140});
    // Only the HUD of the current mode is created and the other optionals stay empty, so code that
    // reads one has to check the mode first.
    switch (m_mode) {
        case GAMEMODE_STAGE: m_ui->stageHud.emplace().build(*topBar); break;
        case GAMEMODE_ARCADE: m_ui->arcadeHud.emplace().build(*topBar); break;
        case GAMEMODE_MULTI:
            m_ui->matchHud.emplace().build(*topBar, m_game.m_me, m_game.m_opp);
            m_ui->matchHud->ping->setTileIndex(m_ping.level());
            break;
    }
    // A match cannot be paused from the screen, so it gets no pause button.
    if (!isMatch()) {
        hud->add(makeButton("gameui/btn_puese.webp", [this] { setPaues(true); }, {[this] { return isPlaying(); }}),
                 {78, 70});
    }

    // Makes a separate handler for each item, with the kind captured by value; the guard asks
    // canTakeItem() at the time of the click.
    const auto onItem = [this](ItemBuyKind item) {
        return clickHandler([this, item] { OnClick_Item(item); }, {[this] { return canTakeItem(); }, kNoSound});
    };
    m_ui->items.build(*this, *hud, onItem, clickHandler(&PlayScene::OnClick_Ai));
    // m_solver is still null while this is built. The lambda captures the scene and looks the
    // solver up when clicked.
    m_ui->itemBar.build(*this,
                        clickHandler([this] { m_solver->setNotUseItemState(); }, {[this] { return canTakeItem(); }}));
}

void PlayScene::buildBoardWindow() {
    m_ui->boardWindow = add(ClippingNode::create(Rect(0, 0, kBoardPixels, kBoardPixels)), kBoardOrigin);
    // A child of the scene and not of boardWindow, so its content is not clipped to the board.
    m_ui->boardOverlay = add(Layer::create());
}

void PlayScene::buildOverlays() {
    PlayScreen& ui = *m_ui;
    const ClickOptions whilePlaying{[this] { return isPlaying(); }};
    ui.buyPopup.build(*this, clickHandler(&PlayScene::OnClick_Item_Buy, whilePlaying),
                      clickHandler(&PlayScene::hideItemBuyLayer, whilePlaying));

    // Marks where the overlays begin among the children. With 5 children present, those from index
    // 5 on are collected at the end of this method. The buy popup is built earlier and so stays
    // out of the list.
    const auto firstOverlay = std::ssize(getChildren());
    ui.startBlocker = addOverlay(*this, kLightShade);
    ui.opponentWait = addOverlay(*this, kLightShade);
    // As with the HUD, only the current mode's optionals are filled; update() relies on matchIntro
    // existing in a match.
    switch (m_mode) {
        case GAMEMODE_STAGE: ui.missionPopup.emplace().build(*this); break;
        case GAMEMODE_ARCADE: ui.arcadeInfo.emplace().build(*this, "arcade_startinfo", 450); break;
        case GAMEMODE_MULTI:
            ui.matchIntro.emplace().build(*this, m_game.m_me, m_game.m_opp);
            ui.matchWait.emplace().build(*this, "multi_result_wait", 562, 606);
            break;
    }
    ui.tutorial.build(*this, clickHandler([this] { m_solver->setTutorEnd(); }, whilePlaying));
    ui.combo.build(*this);
    ui.endInfo.build(*this, "game_result_clear", 620);
    ui.continueOffer.build(*this, clickHandler(&PlayScene::OnClick_gameendnomove_continue),
                           clickHandler([this] { m_solver->declineContinue(); }));
    // Has to run before the list is taken, so that the result layer is among the overlays.
    buildResults();
    ui.overlays.assign(getChildren().begin() + firstOverlay, getChildren().end());
}

void PlayScene::buildResults() {
    constexpr int kShareResult = 4;
    // These handlers are made once and handed to several result pages, so a button acts the same
    // on each of them.
    const ClickHandler menu = clickHandler(&PlayScene::OnClick_result_menu);
    const ClickHandler retry = clickHandler(&PlayScene::OnClick_result_retry);
    const ClickHandler share = clickHandler([] { goshare(kShareResult); });
    // One click both takes the gifts and closes the chest, in that order.
    const ClickHandler takeGifts = clickHandler([this] {
        get_treasure();
        close_treasure();
    });

    ResultOverlay& result = m_ui->result;
    // The stage, chest, online and arcade pages are all built into this one layer, whatever the
    // mode.
    result.layer = addOverlay(*this);
    result.stage.build(
        *this, *result.layer,
        {.menu = menu, .next = clickHandler(&PlayScene::OnClick_playerresult_next), .retry = retry, .share = share});
    result.chest.build(*this, *result.layer,
                       clickHandler(&PlayScene::open_treasure, {.sound = "SND_MENU_TREASURE_POP"}), takeGifts);
    result.online.build(*this, *result.layer, clickHandler(&PlayScene::multi_result_goMenu),
                        clickHandler(&PlayScene::mulit_result_goRetry));
    result.arcade.build(*this, *result.layer, {.menu = menu, .retry = retry, .share = share});
    result.buildVideoButton(*this, clickHandler(&PlayScene::onClick_RewardPop));
}

}  // namespace orb
