/*
 * Runs a button with up to three child images. Touches come from its own listener or, as whole
 * sets, from an owner, and both ways lead to the same began, moved and ended steps. A touch is
 * claimed if it starts inside and the handler answers true; after that the handler hears of moves
 * and the end while the button still takes touches. Outside a press, the visible image follows
 * from m_enabled and from which images exist.
 */
#include "kit/widgets/GxTouchSprite.h"

#include "engine/render/TextureCache.h"
#include "kit/effects/SpriteEffects.h"

namespace orb {
namespace {

// Negative, so that children added at z 0 or above are drawn over the images.
constexpr int kNormalZ = -30;
constexpr int kPressedZ = -20;
constexpr int kDisabledZ = -10;
constexpr int kNormalTag = 10;
constexpr int kPressedTag = 20;
constexpr int kDisabledTag = 30;
constexpr std::uint8_t kPressedOpacity = 200;

RefPtr<Node> imageOfFile(std::string_view file) {
    // Loading is tried first, so a bad file gives no image at all instead of an empty sprite.
    return !file.empty() && textures().load(file) ? Sprite::create(file) : nullptr;
}

RefPtr<Node> imageOfFrame(std::string_view name) {
    SpriteFrame* frame = name.empty() ? nullptr : spriteFrames().get(name);
    return frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
}

}  // namespace

GxTouchSprite::GxTouchSprite() {
    // A claimed touch does not go on to the listeners behind. The callbacks hold a plain `this`,
    // which works because the listener is a member of the button.
    m_listener.swallowsTouches = true;
    m_listener.onBegan = [this](Touch& touch) { return onTouchBegan(touch); };
    m_listener.onMoved = [this](Touch& touch) { onTouchMoved(touch); };
    m_listener.onEnded = [this](Touch& touch) { onTouchEnded(touch); };
    m_listener.onCancelled = [this](Touch&) { ccTouchCancelled(); };
    m_listener.attach(*this);
}

RefPtr<GxTouchSprite> GxTouchSprite::create(std::string_view normal, std::string_view pressed,
                                            std::string_view disabled, ClickHandler handler) {
    auto button = makeRef<GxTouchSprite>();
    button->initWithNormalImage(normal, pressed, disabled, std::move(handler));
    return button;
}

RefPtr<GxTouchSprite> GxTouchSprite::createWithSpriteFrameName(std::string_view normal, std::string_view pressed,
                                                               std::string_view disabled, ClickHandler handler) {
    auto button = makeRef<GxTouchSprite>();
    button->initWithNormalImageFrameName(normal, pressed, disabled, std::move(handler));
    return button;
}

void GxTouchSprite::initWithNormalImage(std::string_view normal, std::string_view pressed, std::string_view disabled,
                                        ClickHandler handler) {
    initWithNormalSprite(imageOfFile(normal), imageOfFile(pressed), imageOfFile(disabled), std::move(handler));
}

void GxTouchSprite::initWithNormalImageFrameName(std::string_view normal, std::string_view pressed,
                                                 std::string_view disabled, ClickHandler handler) {
    initWithNormalSprite(imageOfFrame(normal), imageOfFrame(pressed), imageOfFrame(disabled), std::move(handler));
}

void GxTouchSprite::initWithNormalSprite(const RefPtr<Node>& normal, const RefPtr<Node>& pressed,
                                         const RefPtr<Node>& disabled, ClickHandler handler) {
    setCallBack(std::move(handler));
    // The normal image goes first, because the other two setters compare their image with it.
    setNormalImage(normal);
    setSelectedImage(pressed);
    setDisabledImage(disabled);
}

void GxTouchSprite::setCallBack(ClickHandler handler) {
    m_handler = std::move(handler);
    // An empty handler leaves the touch switch as it was.
    if (m_handler) m_touchEnabled = true;
}

bool GxTouchSprite::OnClick(const Click& click) {
    // A copy, because the handler may replace itself.
    const ClickHandler handler = m_handler;
    return handler && handler(click);
}

void GxTouchSprite::setEnabled(bool enabled) {
    // Setting the same state again does not redraw, so a pressed look survives it.
    if (std::exchange(m_enabled, enabled) != enabled) updateImagesVisibility();
}

template <class Visitor>
void GxTouchSprite::forEachImage(Visitor visit) {
    for (Node* image : {m_normal.get(), m_pressed.get(), m_disabled.get()}) {
        if (image) visit(*image);
    }
}

void GxTouchSprite::showOnly(const Node* image) {
    // Null matches no image and hides all of them.
    forEachImage([image](Node& each) { each.setVisible(&each == image); });
}

void GxTouchSprite::selected() {
    m_selected = true;
    // Without a pressed image the normal one stays in view; without a normal image nothing
    // changes.
    if (m_normal) showOnly(m_pressed ? m_pressed : m_normal);
}

void GxTouchSprite::unselected() {
    m_selected = false;
    updateImagesVisibility();
}

void GxTouchSprite::updateImagesVisibility() {
    // With no normal image, an enabled button hides its pressed and disabled images too.
    showOnly(!m_enabled && m_disabled ? m_disabled : m_normal);
}

void GxTouchSprite::replaceImage(RefPtr<Node>& slot, const RefPtr<Node>& image, int z, int tag) {
    if (slot) removeChild(slot);
    slot = image;
    if (image) {
        // The images share the button's lower left corner, whatever the button's own anchor is.
        image->setAnchorPoint({0, 0});
        image->setTag(tag);
        addChild(image, z);
    }
    // A newly added image would otherwise show together with the current one.
    updateImagesVisibility();
}

void GxTouchSprite::setNormalImage(const RefPtr<Node>& image) {
    if (image == m_normal) return;
    // Taking the image away keeps the old size, and with it the touch area.
    if (image) setContentSize(image->getContentSize());
    replaceImage(m_normal, image, kNormalZ, kNormalTag);
}

void GxTouchSprite::setSelectedImage(const RefPtr<Node>& image) {
    // A node can be a child only once, so the normal image cannot serve as the pressed one too.
    // The same holds for the disabled image.
    if (image != m_normal) replaceImage(m_pressed, image, kPressedZ, kPressedTag);
}

void GxTouchSprite::setDisabledImage(const RefPtr<Node>& image) {
    if (image != m_normal) replaceImage(m_disabled, image, kDisabledZ, kDisabledTag);
}

RefPtr<Sprite> GxTouchSprite::copyOfNormalImage() const {
    // The copy shares the frame but is a node of its own; tint, scale and opacity of the normal
    // image are not carried over.
    const auto* normal = dynamic_cast<const Sprite*>(m_normal.get());
    return normal ? Sprite::createWithSpriteFrame(normal->getSpriteFrame()) : nullptr;
}

void GxTouchSprite::setSelectedImageAutoCreate(Color3 tint) {
    if (!m_normal) return;
    const float width = m_normal->getContentSize().width;
    // A width of 200 gives the scale 199 / 200 = 0.995, which shrinks the height in proportion. A
    // width of 0 keeps the scale 1 and avoids a division by zero.
    setSelectedImageTinted(tint, width > 0 ? (width - 1) / width : 1, kPressedOpacity);
}

void GxTouchSprite::setSelectedImageTinted(Color3 tint, float scale, std::uint8_t opacity) {
    const RefPtr<Sprite> image = copyOfNormalImage();
    if (!image) return;
    image->setColor(tint);
    image->setScale(scale);
    image->setOpacity(opacity);
    setSelectedImage(image);
}

void GxTouchSprite::setDisabledImageAutoCreate() {
    const RefPtr<Sprite> image = copyOfNormalImage();
    if (!image) return;
    vtutils::graySprite(image);
    setDisabledImage(image);
}

void GxTouchSprite::setVisible(bool visible) {
    Sprite::setVisible(visible);
    // Lets the state choose the image again, so showing the button does not bring up all three.
    if (imagesFollowColorAndVisibility()) updateImagesVisibility();
}

void GxTouchSprite::setOpacity(std::uint8_t opacity) {
    Sprite::setOpacity(opacity);
    // Reaches the images whatever imagesFollowColorAndVisibility() answers, and replaces the
    // opacity that a pressed image was made with.
    forEachImage([opacity](Node& image) { image.setOpacity(opacity); });
}

void GxTouchSprite::setColor(Color3 color) {
    Sprite::setColor(color);
    if (imagesFollowColorAndVisibility()) forEachImage([color](Node& image) { image.setColor(color); });
}

Rect GxTouchSprite::rect() const {
    const Size size = getContentSize();
    // A 100 by 40 button anchored at its middle gives the origin (-50, -20).
    return {Vec2(-getAnchorPoint().x * size.width, -getAnchorPoint().y * size.height), size};
}

Click GxTouchSprite::clickOf(const Touch& touch, ClickPhase phase) {
    // `inside` is worked out anew for each phase, so a handler can tell a release on the button
    // from one beside it.
    return {.sender = this, .touch = &touch, .phase = phase, .tag = getTag(), .inside = containsTouchLocation(touch)};
}

bool GxTouchSprite::onTouchBegan(const Touch& touch) {
    if (!takesTouches()) return false;
    // The handler may drop the last other reference to the button, and selected() still has to run
    // after it.
    const RefPtr<Node> keepAlive(this);
    const Click click = clickOf(touch, ClickPhase::Began);
    // The handler is asked before the look changes, so a refused touch leaves no trace on the
    // button.
    if (!click.inside || !OnClick(click)) return false;
    selected();
    return true;
}

void GxTouchSprite::onTouchMoved(const Touch& touch) {
    const Click click = clickOf(touch, ClickPhase::Moved);
    if (click.inside) {
        selected();
    } else {
        unselected();
    }
    // The look follows the finger even when the button was switched off during the touch; the
    // handler is then no longer called.
    if (takesTouches()) OnClick(click);
}

void GxTouchSprite::onTouchEnded(const Touch& touch) {
    const RefPtr<Node> keepAlive(this);
    if (takesTouches()) {
        finishTouch(clickOf(touch, ClickPhase::Ended));
    } else {
        // Hidden, disabled or switched off since the touch began: the press ends without a report.
        unselected();
    }
}

void GxTouchSprite::finishTouch(const Click& click) {
    // The look goes first, so the handler sees the button released and may change its images
    // freely.
    unselected();
    OnClick(click);
}

void GxTouchSprite::onTouchesBegan(Touches touches) {
    const RefPtr<Node> keepAlive(this);
    // Remembers that the touch was claimed, so that moves and ends of a refused one are dropped.
    // The reference above is needed because the flag is written after the handler has run.
    if (touches.size() == 1 && onTouchBegan(*touches[0])) m_tracking = true;
}

void GxTouchSprite::onTouchesMoved(Touches touches) {
    if (touches.size() == 1 && m_tracking) onTouchMoved(*touches[0]);
}

void GxTouchSprite::onTouchesEnded(Touches touches) {
    // The flag is cleared before the handler runs, so the button is not used after it. A set of
    // several touches leaves the flag as it is.
    if (touches.size() == 1 && std::exchange(m_tracking, false)) onTouchEnded(*touches[0]);
}

void GxTouchSprite::onTouchesCancelled(Touches) {
    // The handler is not told of a cancelled touch.
    m_tracking = false;
    unselected();
}

}  // namespace orb
