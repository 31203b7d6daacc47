#pragma once

namespace orb {

class Sprite;

// Each replaces the sprite's look. A null sprite is ignored.
namespace vtutils {

/// Brightened.
void selectSprite(Sprite* sprite);
void graySprite(Sprite* sprite);
/// Its silhouette, in the sprite's colour.
void alphaSprite(Sprite* sprite);
void blurSprite(Sprite* sprite);
/// Its blurred silhouette, for a shadow or a glow.
void bluralphaSprite(Sprite* sprite);
void removeShader(Sprite* sprite);

}  // namespace vtutils
}  // namespace orb
