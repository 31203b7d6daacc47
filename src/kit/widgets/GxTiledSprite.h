#pragma once

#include <initializer_list>

#include "engine/nodes/Sprite.h"

namespace orb {

/// A sprite that shows one of a list of frames, at first frame 0.
class GxTiledSprite : public Sprite {
public:
    /// From a list, or any range, of image files. One that does not load is reported and left out.
    template <class Names = std::initializer_list<std::string_view>>
    static RefPtr<GxTiledSprite> create(const Names& files) {
        return createWith(files, &GxTiledSprite::addFile);
    }
    /// The same from frames of the loaded sheets.
    template <class Names = std::initializer_list<std::string_view>>
    static RefPtr<GxTiledSprite> createWithSpriteFrameName(const Names& names) {
        return createWith(names, &GxTiledSprite::addFrameName);
    }

    /// Leaves the shown frame as it is. Null is ignored.
    void addFrame(SpriteFrame* frame);
    int getFrameCount() const { return static_cast<int>(m_frames.size()); }
    /// An index outside the list shows frame 0.
    void setTileIndex(int index);
    int getTileIndex() const { return m_index; }

    /// The content, measured from its centre.
    Rect rect() const { return {-getContentSize().center(), getContentSize()}; }

private:
    template <class Names>
    static RefPtr<GxTiledSprite> createWith(const Names& names, void (GxTiledSprite::*add)(std::string_view)) {
        auto sprite = makeRef<GxTiledSprite>();
        for (const auto& name : names) (sprite.get()->*add)(name);
        sprite->setTileIndex(0);
        return sprite;
    }
    void addFile(std::string_view file);
    void addFrameName(std::string_view name);

    SpriteFrameList m_frames;
    int m_index = 0;
};

}  // namespace orb
