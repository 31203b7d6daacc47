/*
 * Keeps a sprite for each block in m_blocks and changes its look during play. updateBlock has to
 * make the sprite before the other methods can work on it. Glows are children of that sprite, told
 * apart by tag, so they go with it when updateBlock or removeBlock takes it away.
 */
#include "board/view/GameMapBoard.h"
#include "board/view/Glow.h"
#include "board/view/JewelFrames.h"
#include "kit/widgets/Builders.h"

namespace orb {
namespace {

constexpr Vec2 kCenterAnchor{0.5f, 0.5f};
constexpr int kHintTag = 1;
constexpr int kSecondBombTag = 2;

constexpr float kSquash = 0.85f;
constexpr float kSquashSeconds = 0.14f;
constexpr float kBouncePixels = 3.05f;
constexpr float kBounceSeconds = 0.035f;

ActionPtr blink(float seconds) {
    return act::forever(act::sequence(act::fadeTo(seconds, kOpaque), act::delay(0.05f), act::fadeTo(seconds, 0)));
}

}  // namespace

void GameMapBoard::updateBlock(const BlockData& block) {
    Sprite*& sprite = m_blocks[&block];
    if (sprite) sprite->removeFromParent();
    sprite = m_layers[BlockLayer]->add(makeSprite(blockFrameName(block)), block.position);
    // The anchor is then only the fixed point for scaling, and landBlock can shift it without
    // moving the sprite.
    sprite->setIgnoreAnchorForPosition(true);
}

void GameMapBoard::removeBlock(const BlockData& block) {
    spriteOf(block).removeFromParent();
    m_blocks.erase(&block);
}

void GameMapBoard::stopBlockActions(const BlockData& block) {
    Sprite& sprite = spriteOf(block);
    sprite.stopAllActions();
    // A squash stopped midway never reaches the call that restores the anchor, and leaves the
    // scale off as well.
    sprite.setAnchorPoint(kCenterAnchor);
    sprite.setScale(1);
}

void GameMapBoard::landBlock(const BlockData& block, FlowDir dir) {
    const Vec2 ahead(offsetOf(dir).x, offsetOf(dir).y);
    Sprite& sprite = spriteOf(block);
    // Holds the leading edge still: for ahead (1, 0) the anchor becomes (1, 0.5) and the width
    // shrinks to 0.85.
    sprite.setAnchorPoint(kCenterAnchor + ahead / 2);
    sprite.runAction(act::sequence(
        act::scaleTo(kSquashSeconds, ahead.x == 0 ? Vec2(1, kSquash) : Vec2(kSquash, 1), ease::elasticOut),
        act::scaleTo(kSquashSeconds, 1, ease::backOut),
        act::call([](Node* node) { node->setAnchorPoint(kCenterAnchor); })));
    // Runs alongside the squash: a little too far, as much too short, then exactly into place
    // after 0.07 seconds.
    sprite.setPosition(block.position + ahead * kBouncePixels);
    sprite.runAction(act::sequence(act::moveTo(kBounceSeconds, block.position - ahead * kBouncePixels),
                                   act::moveTo(kBounceSeconds, block.position)));
}

void GameMapBoard::setBlockOpacity(const BlockData& block, float share) {
    // The share has to stay within 0 and 1 for the product to fit into 8 bits.
    spriteOf(block).setOpacity(static_cast<std::uint8_t>(kOpaque * share));
}

/// Replaces the glow of that tag.
Sprite* GameMapBoard::addGlow(const BlockData& block, int tag) {
    Sprite& sprite = spriteOf(block);
    sprite.removeChild(sprite.getChildByTag(tag));
    SpriteFrame* frame = sprite.getSpriteFrame();
    // Without a frame an empty sprite is used, so callers still get a node to animate.
    Sprite* glow = sprite.add(frame ? makeGlow(*frame) : Sprite::create(), sprite.getContentSize().center());
    glow->setTag(tag);
    return glow;
}

void GameMapBoard::setHint(const BlockData& block, bool on) {
    if (!on) return spriteOf(block).removeChild(spriteOf(block).getChildByTag(kHintTag));
    Sprite* glow = addGlow(block, kHintTag);
    glow->runAction(blink(0.3f));
    // Takes 0.65 seconds a round like the blinking, so size and brightness stay in step.
    glow->runAction(act::forever(act::sequence(act::scaleTo(0.3f, 1.1f), act::delay(0.05f), act::scaleTo(0.3f, 1))));
}

void GameMapBoard::setSecondBomb(const BlockData& block) {
    addGlow(block, kSecondBombTag)->runAction(blink(0.25f));
}

}  // namespace orb
