#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace orb {

Layer::Layer() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(director().getVisibleSize());
}

LayerColor::LayerColor(Color4 color) {
    Node::setColor(color.rgb());
    Node::setOpacity(color.a);
}

RefPtr<LayerColor> LayerColor::create(Color4 color, Size size) {
    RefPtr<LayerColor> layer = create(color);
    layer->setContentSize(size);
    return layer;
}

void LayerColor::draw(Renderer& renderer, const Affine& toWorld) {
    renderer.drawRect(toWorld, getContentRect(), premultiplied(getColor(), getOpacity()));
}

RefPtr<Scene> Scene::create(const RefPtr<Node>& content) {
    RefPtr<Scene> scene = makeRef<Scene>();
    scene->addChild(content);
    return scene;
}

}  // namespace orb
