/*
 * Keeps a list of frames for a button and puts the chosen one on the sprite that serves as its
 * normal image. Replacing that image also replaces frame 0, while the chosen index stays. Touch
 * handling is inherited, except that the handler runs before the pressed look is dropped.
 */
#include "kit/widgets/GxTouchTiledSprite.h"

#include <algorithm>

namespace orb {
namespace {

constexpr Color3 kDisabledTint{55, 55, 55};
constexpr std::uint8_t kDisabledOpacity = 196;

}  // namespace

RefPtr<GxTouchTiledSprite> GxTouchTiledSprite::create(std::string_view normal, std::string_view pressed,
                                                      std::string_view disabled, ClickHandler handler) {
    auto button = makeRef<GxTouchTiledSprite>();
    // This ends in the virtual setNormalImage(), which makes the normal picture frame 0.
    button->initWithNormalImage(normal, pressed, disabled, std::move(handler));
    return button;
}

int GxTouchTiledSprite::positionOf(const SpriteFrame* frame) const {
    // An unknown frame gives the frame count, a position that holds() rejects. The list contains
    // no null, so null counts as unknown.
    return static_cast<int>(std::ranges::find(m_frames, frame, &RefPtr<SpriteFrame>::get) - m_frames.begin());
}

void GxTouchTiledSprite::addFrame(SpriteFrame* frame, int position) {
    // A position equal to the count appends; a smaller one moves the later frames up by one.
    if (frame && position >= 0 && position <= getFrameCount()) m_frames.emplace(m_frames.begin() + position, frame);
}

void GxTouchTiledSprite::removeFrame(int position) {
    // The index is not adjusted: after removing frame 0, index 1 stands for the former frame 2.
    if (holds(position)) m_frames.erase(m_frames.begin() + position);
}

void GxTouchTiledSprite::removeFrame(SpriteFrame* frame) {
    removeFrame(positionOf(frame));
}

void GxTouchTiledSprite::replaceFrame(SpriteFrame* old, SpriteFrame* replacement) {
    const int position = positionOf(old);
    if (replacement && holds(position)) m_frames[position] = replacement;
}

void GxTouchTiledSprite::setTileIndex(int index) {
    if (m_frames.empty()) return;
    m_index = holds(index) ? index : 0;
    if (auto* normal = dynamic_cast<Sprite*>(getNormalImage())) normal->setSpriteFrame(m_frames[m_index]);
}

void GxTouchTiledSprite::setNormalImage(const RefPtr<Node>& image) {
    if (image == getNormalImage()) return;
    // Has to happen before the base class swaps the image, while getNormalImage() still tells
    // whether there was an old one.
    if (getNormalImage()) removeFrame(0);
    GxTouchSprite::setNormalImage(image);
    // A null image, a node that is no sprite or a sprite without a texture adds no frame.
    if (const auto* sprite = dynamic_cast<const Sprite*>(image.get()); sprite && sprite->getTexture()) {
        addFrame(SpriteFrame::create(sprite->getTexture(), sprite->getTextureRect()), 0);
    }
    // The new node shows its own picture until this call; with index 2 it changes to frame 2 at
    // once.
    setTileIndex(m_index);
}

void GxTouchTiledSprite::setDisabledImageAutoCreate() {
    // Copies the frame shown at this moment; a later setTileIndex() does not change the disabled
    // image.
    const RefPtr<Sprite> image = copyOfNormalImage();
    if (!image) return;
    image->setColor(kDisabledTint);
    image->setOpacity(kDisabledOpacity);
    setDisabledImage(image);
}

void GxTouchTiledSprite::finishTouch(const Click& click) {
    // isSelected() is still true for the handler. onTouchEnded() holds a reference, so
    // unselected() can follow even if the handler removed the button.
    OnClick(click);
    unselected();
}

}  // namespace orb
