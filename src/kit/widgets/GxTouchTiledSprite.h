#pragma once

#include "kit/widgets/GxTouchSprite.h"

namespace orb {

/// A button whose normal image shows one of a list of frames. Changing the list takes effect at the next
/// setTileIndex(); a null frame, an unknown one and a position outside the list are ignored.
class GxTouchTiledSprite : public GxTouchSprite {
public:
    /// From image files; the normal one is frame 0.
    static RefPtr<GxTouchTiledSprite> create(std::string_view normal, std::string_view pressed,
                                             std::string_view disabled, ClickHandler handler);

    void addFrame(SpriteFrame* frame) { addFrame(frame, getFrameCount()); }
    void addFrame(SpriteFrame* frame, int position);
    void removeFrame(int position);
    void removeFrame(SpriteFrame* frame);
    void replaceFrame(SpriteFrame* old, SpriteFrame* replacement);
    int getFrameCount() const { return static_cast<int>(m_frames.size()); }
    /// An index outside the list shows frame 0.
    void setTileIndex(int index);
    int getTileIndex() const { return m_index; }

    /// Its picture takes the place of frame 0.
    void setNormalImage(const RefPtr<Node>& image) override;
    /// Darkened instead of grey.
    void setDisabledImageAutoCreate() override;

protected:
    /// The handler still sees the button pressed.
    void finishTouch(const Click& click) override;
    /// Colour and visibility leave the images alone.
    bool imagesFollowColorAndVisibility() const override { return false; }

private:
    int positionOf(const SpriteFrame* frame) const;
    bool holds(int position) const { return position >= 0 && position < getFrameCount(); }

    SpriteFrameList m_frames;
    int m_index = 0;
};

}  // namespace orb
