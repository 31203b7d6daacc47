#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace orb {

/// A picture that fills its content size by stretching its middle, anchored at its centre.
class NineSliceSprite : public Node {
public:
    /// `middle` is in pixels from the picture's top left; an empty one means the middle third.
    NineSliceSprite(SpriteFrame* frame, Rect middle);
    static RefPtr<NineSliceSprite> create(std::string_view imageFile, Rect middle = {});
    static RefPtr<NineSliceSprite> createWithSpriteFrameName(std::string_view name, Rect middle = {});

    SpriteFrame* getSpriteFrame() const { return m_frame; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    RefPtr<SpriteFrame> m_frame;
    Rect m_middle;
};

}  // namespace orb
