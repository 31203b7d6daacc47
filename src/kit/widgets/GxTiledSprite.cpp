/*
 * Collects frames from files or sheet names through one null-checking method, and shows the one at
 * the chosen index.
 */
#include "kit/widgets/GxTiledSprite.h"

#include "engine/render/TextureCache.h"

namespace orb {

void GxTiledSprite::addFrame(SpriteFrame* frame) {
    if (frame) m_frames.emplace_back(frame);
}

void GxTiledSprite::addFile(std::string_view file) {
    addFrame(SpriteFrame::create(textures().load(file), file));
}

void GxTiledSprite::addFrameName(std::string_view name) {
    addFrame(spriteFrames().get(name));
}

void GxTiledSprite::setTileIndex(int index) {
    // An empty list leaves sprite and index alone; with 3 frames, index 5 shows frame 0.
    if (m_frames.empty()) return;
    m_index = index >= 0 && index < getFrameCount() ? index : 0;
    setSpriteFrame(m_frames[m_index]);
}

}  // namespace orb
