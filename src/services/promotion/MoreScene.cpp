/*
 * Builds the more-games screen from one showing taken from the MoreManager, and leads on to a
 * store page or the menu. The background goes in first, because its stretch sets the scale that
 * the icons and buttons share; the layout chosen by the showing's screen kind gives their places.
 * Taps reach their actions through makeItem's wrapper, while start, close and the back key all end
 * in menuStartCallback.
 */
#include "services/promotion/MoreScene.h"

#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "app/resources/LoadingLayer.h"
#include "engine/ui/MenuItem.h"
#include "kit/effects/Motions.h"
#include "services/promotion/CrossHost.h"

namespace orb {
namespace {

constexpr Color3 kPressedTint{125, 147, 185};
constexpr std::uint8_t kInstalledOpacity = 75;

// Takes fractions of the design size, so (1, 1) is the top right corner, where the close button is
// anchored.
constexpr Vec2 ofScreen(float x, float y) {
    return {x * kDesignSize.width, y * kDesignSize.height};
}

}  // namespace

struct MoreScene::Layout {
    static Layout of(VANT_SCREEN screen) {
        if (screen == VANT_SCREEN::Row) {
            return {6, ofScreen(0.03f, 0.25f), ofScreen(0.159f, 0.285f), 0.027f * kDesignSize.height};
        }
        return {3, ofScreen(0.047f, 0.164f), ofScreen(0.328f, 0.179f), 0.02f * kDesignSize.height};
    }

    /// Row by row from the bottom left.
    Vec2 corner(int icon) const {
        // Division gives the row and the remainder the column. With three columns, icon 7 falls in
        // row 2, column 1: two steps up and one step right of the margin.
        const int row = icon / columns;
        return margin + Vec2(icon % columns * step.x, row * step.y);
    }

    // The twelve icons fill two rows of six or four rows of three.
    int columns;
    Vec2 margin;
    Vec2 step;
    float buttonY;
};

bool MoreScene::init() {
    if (!VtLayer::init()) return false;
    // Without a showing the layer stays bare but init still succeeds, and the back key still leads
    // to the menu.
    if (const auto showing = MoreManager::getInstance()->getIconlist()) {
        const Layout layout = Layout::of(showing->screen);
        addBackground(showing->decorations.background);
        for (int index = 0; const _IconInfo& icon : showing->icons) {
            addIcon(icon, showing->decorations, layout.corner(index++));
        }
        addButtons(showing->decorations, layout);
    }
    reportScreen("MORE");
    return true;
}

void MoreScene::addBackground(const std::string& image) {
    Sprite* background = add(Sprite::create(image), kScreenCenter);
    const Size size = background->getContentSize();
    // Each axis is stretched on its own to fill the design size. If the factors came out as 2 and
    // 1.5, the other pictures would take 1.5 on both axes, which keeps their proportions.
    background->setScale(kDesignSize.width / size.width, kDesignSize.height / size.height);
    m_pictureScale = std::min(background->getScaleX(), background->getScaleY());
}

void MoreScene::addIcon(const _IconInfo& icon, const _MoreEtcImgInfo& decorations, Vec2 corner) {
    Sprite* backing = add(anchored(scaled(Sprite::create(decorations.iconBack), m_pictureScale), {0, 0}), corner);
    const Size size = backing->getContentSize();
    const RefPtr<Sprite> image = Sprite::create(icon.image);
    const auto openStore = [package = icon.package] { menuItemsCallback(package); };
    MenuItem* item = backing->add(anchored(makeItem(image, openStore), {0.5f, 1}), {size.width / 2, size.height});
    if (!icon.installed) return;
    // Fades only the normal image: the pressed look is a sprite of its own, made in makeItem.
    image->setOpacity(kInstalledOpacity);
    item->add(anchored(Sprite::create(decorations.gotIt), {0.5f, 0}), {item->getContentSize().width / 2, 0});
}

void MoreScene::addButtons(const _MoreEtcImgInfo& decorations, const Layout& layout) {
    const auto button = [this](const std::string& image, std::function<void()> action) {
        return scaled(makeItem(Sprite::create(image), std::move(action)), m_pictureScale);
    };
    add(anchored(button(decorations.close, [this] { menuStartCallback(); }), {1, 1}), ofScreen(1, 1));
    add(anchored(button(decorations.more, menuMoreCallback), {0, 0}), {layout.margin.x, layout.buttonY});

    MenuItem* start = add(button(decorations.start, [this] { menuStartCallback(); }));
    // The other two buttons are anchored by a corner; this one is placed by its centre, so half
    // its scaled size is taken off to bring its edges to the margin.
    const Vec2 half = start->getContentSize().center() * m_pictureScale;
    start->setPosition({kDesignSize.width - layout.margin.x - half.x, layout.buttonY + half.y});
    start->runAction(act::pulse(1.03f, m_pictureScale));
}

RefPtr<MenuItem> MoreScene::makeItem(const RefPtr<Sprite>& image, std::function<void()> action) {
    const RefPtr<Sprite> pressed = Sprite::createWithSpriteFrame(image->getSpriteFrame());
    pressed->setColor(kPressedTint);
    return MenuItem::create(image, pressed, [this, action = std::move(action)] {
        // Tested at the tap, not when the item is made, so that items already on screen go dead
        // once m_touchInput is false.
        if (!m_touchInput) return;
        action();
        app().playSoundEffect(kClickSound);
    });
}

void MoreScene::menuItemsCallback(const std::string& package) {
    cross_goMarketApp(kPromotionStore, package);
}

void MoreScene::menuMoreCallback() {
    goGoogleVantorp();
}

void MoreScene::menuStartCallback() {
    setInputEnabled(false);
    loadScene(this, LoadTarget::Menu);
}

void MoreScene::onEnter() {
    VtLayer::onEnter();
    hideAd();
    hideMidAd();
}

void MoreScene::onKeyReleased(KeyCode key) {
    if (isBackKey(key)) menuStartCallback();
}

}  // namespace orb
