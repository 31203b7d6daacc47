#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace orb {

/// A picture, anchored at its centre. Without a texture it is a solid rectangle of its texture rectangle's size, which
/// starts empty.
class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame* frame = nullptr);
    static RefPtr<Sprite> create() { return makeRef<Sprite>(); }
    /// These three never give null: a missing picture is reported and leaves an empty sprite.
    static RefPtr<Sprite> create(std::string_view imageFile);
    static RefPtr<Sprite> createWithSpriteFrameName(std::string_view name);
    static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame) { return makeRef<Sprite>(frame); }
    /// Null, with no report, if the file does not load.
    static RefPtr<Sprite> tryCreate(std::string_view imageFile);

    /// Takes the frame's size as content size. Null is ignored.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(std::string_view name) { setSpriteFrame(spriteFrames().get(name)); }
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    Texture* getTexture() const { return m_frame ? m_frame->texture.get() : nullptr; }
    /// Shows this part of the texture (pixels from its top left) and takes its size as content size. Setting the
    /// content size alone leaves the picture as it is.
    void setTextureRect(Rect rect);
    Rect getTextureRect() const { return m_rect; }

    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    void setBlend(Blend blend) { m_blend = blend; }
    Blend getBlend() const { return m_blend; }
    /// Null gives the ordinary look.
    void setShader(RefPtr<Shader> shader) { m_shader = std::move(shader); }
    Shader* getShader() const { return m_shader; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    RefPtr<SpriteFrame> m_frame;
    RefPtr<Shader> m_shader;
    Rect m_rect;
    Vec2 m_offset;
    Blend m_blend = Blend::Normal;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

}  // namespace orb
