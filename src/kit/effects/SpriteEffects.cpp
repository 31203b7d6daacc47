/*
 * Changes a sprite's look by giving it a shader made from one common vertex file and a fragment
 * file for each effect. There is one shader per sprite, so effects replace each other and do not
 * add up.
 */
#include "kit/effects/SpriteEffects.h"

#include "engine/nodes/Sprite.h"

namespace orb::vtutils {
namespace {

void applyEffect(Sprite* sprite, std::string_view fragmentFile) {
    if (sprite) sprite->setShader(Shader::create("raw/vertex.vsh", fragmentFile));
}

void applyBlur(Sprite* sprite, std::string_view fragmentFile) {
    if (!sprite) return;
    applyEffect(sprite, fragmentFile);
    // The size is read once, at this call. The uniform must follow applyEffect, since it goes to
    // the shader just installed.
    const Size size = sprite->getContentSize();
    sprite->getShader()->setUniform("u_stepSize", Vec2(size.width, size.height));
}

}  // namespace

void selectSprite(Sprite* sprite) {
    applyEffect(sprite, "raw/select.fsh");
}

void graySprite(Sprite* sprite) {
    applyEffect(sprite, "raw/gray.fsh");
}

void alphaSprite(Sprite* sprite) {
    applyEffect(sprite, "raw/alpha.fsh");
}

void blurSprite(Sprite* sprite) {
    applyBlur(sprite, "raw/blur.fsh");
}

void bluralphaSprite(Sprite* sprite) {
    applyBlur(sprite, "raw/bluralpha.fsh");
}

void removeShader(Sprite* sprite) {
    if (sprite) sprite->setShader(nullptr);
}

}  // namespace orb::vtutils
