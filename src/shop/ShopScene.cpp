/*
 * Builds the gold shop, with one button and one price label for each entry of kGoldPacks, and
 * polls for payments once the player has asked for a purchase. Entering shows the gold and the
 * prices, and the prices are then set again on a timer until the store's answer has arrived.
 * Leaving hands a poll that still runs to the owner, resumes the nodes that the owner paused and
 * then tells the owner.
 */
#include "shop/ShopScene.h"

#include <string>

#include <fmt/format.h>

#include "app/AppManager.h"
#include "app/config/VarList.h"
#include "app/host/HostCalls.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "kit/layers/NodeTree.h"
#include "shop/ShopOwner.h"

namespace orb {
namespace {

constexpr float kCloseDelay = 0.05f;
constexpr float kPriceCheckInterval = 0.1f;

// The price is lettered like the words set into the buttons' pictures: white in the display face, on a dark edge
// that casts a shadow, and narrowed to the green button.
constexpr float kPriceSize = 38;
constexpr float kPriceWidth = 176;
// At size 38 the edge is 1 + 38 / 16 = 3.375 wide, and the drop below is about 2.7.
constexpr float kPriceEdge = 1 + kPriceSize / 16;
constexpr float kPriceDrop = kPriceSize / 14;
constexpr Color3 kPriceEdgeColor{26, 16, 64};

RefPtr<Label> makePriceLabel() {
    RefPtr<Label> price = Label::create("", kPriceSize);
    price->setDisplayFace(true);
    // The z order also tells setPrice which copy is which: it lowers -2 as the shadow and centres
    // -1 on the price.
    for (const int layer : {-2, -1}) {
        const auto edge = Label::create("", kPriceSize);
        edge->setDisplayFace(true);
        edge->setOutline(kPriceEdge);
        edge->setColor(kPriceEdgeColor);
        price->addChild(edge, layer);
    }
    return price;
}

void setPrice(Label& price, std::string_view text) {
    price.setString(text);
    const Size size = price.getContentSize();
    for (const RefPtr<Node>& child : price.getChildren()) {
        // The cast holds because makePriceLabel gives the price no children but labels.
        auto& edge = static_cast<Label&>(*child);
        edge.setString(text);
        const float drop = child->getZOrder() == -2 ? kPriceDrop : 0;
        edge.setPosition({size.width / 2, size.height / 2 - drop});
    }
    // A text 220 wide is scaled to 176 / 220 = 0.8, and its edges shrink with it as children. An
    // empty text keeps scale 1, so nothing is divided by zero.
    price.setScale(size.width > kPriceWidth ? kPriceWidth / size.width : 1);
}

}  // namespace

ShopScene::ShopScene(ShopOwner& owner) : m_owner(owner), m_poll("SHOP", [this] { onChangeData(); }) {
    if (!app().m_pricesReceived) app().requestItemPriceData();
}

bool ShopScene::init() {
    if (!VtLayer::init()) return false;
    m_keyInput = false;

    add(makeSilentBlocker());
    Node* board = add(makeSprite("shop/shop_board.webp"), {360, 614});
    m_goldLabel =
        board->add(anchored(BitmapLabel::create("fonts/num1.fnt", "", 26 / 69.0f), kAnchorRight), {630, 1093});
    addShopLayer(*board);
    board->add(makeButton("common/btn_close.webp", &ShopScene::onClick_Menu), {658, 1184});

    reportScreen("SHOP");
    return true;
}

void ShopScene::addShopLayer(Node& board) {
    for (int pack = 0; pack < std::ssize(kGoldPacks); ++pack) {
        const auto button = makeButton(fmt::format("shop/shop_cash{}.webp", pack), [this, pack] { onClick_buy(pack); });
        // Pack 0 sits at height 930, and each further pack 163 lower, so pack 1 is at 767.
        board.add(button, {348, 930 - 163 * pack});
        m_priceLabels[pack] = button->add(makePriceLabel(), {490, 74});
    }
}

void ShopScene::onEnter() {
    VtLayer::onEnter();
    onChangeData();
    refreshItemPrice();
}

void ShopScene::onExit() {
    VtLayer::onExit();
    // A purchase that is still under way must be credited even if the owner's poll has had its turn.
    if (m_poll.isRunning()) m_owner.m_poll.start();
    // This comes after the handover above, which could no longer see a running poll once it was
    // stopped.
    m_poll.stop();
    childAllResumeActionScheduler(m_parentLayer);
    m_owner.closeShop();
}

void ShopScene::onChangeData() {
    m_goldLabel->setString(std::to_string(saveData().gold()));
}

// The texts are set before the flag is looked at, so the last run is one that already shows the
// store's prices.
void ShopScene::refreshItemPrice() {
    for (int pack = 0; pack < std::ssize(kGoldPacks); ++pack) {
        setPrice(*m_priceLabels[pack], vars().getShop_ItemPriceString(pack));
    }
    // The store is first asked as the shop opens, so its answer comes while the player is looking.
    if (!app().m_pricesReceived) scheduleOnce(&ShopScene::refreshItemPrice, kPriceCheckInterval);
}

void ShopScene::onClick_buy(int pack) {
    // Starting a running poll changes nothing, so repeated clicks keep a single timer.
    m_poll.start();
    purchase("", kGoldPacks[pack].productId, kGoldPacks[pack].price);
    onChangeData();
}

void ShopScene::onClick_Menu() {
    // The layer is removed by a timer, not from inside its own button's callback.
    scheduleOnce(&ShopScene::onKeyBackTimer, kCloseDelay);
}

void ShopScene::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back && m_entered) onClick_Menu();
}

void ShopScene::onKeyBackTimer() {
    m_parentLayer->removeLayer(this);
}

}  // namespace orb
