#pragma once

#include "engine/scene/Node.h"

namespace orb {

/// A node of the screen's size, placed by its corner, that scales and turns about its centre.
class Layer : public Node {
public:
    Layer();
    static RefPtr<Layer> create() { return makeRef<Layer>(); }

    /// Where a screen builds itself, with its overrides already in force. See createLayer.
    virtual bool init() { return true; }
};

/// A layer filled with its colour; fully transparent until it is given an opacity.
class LayerColor : public Layer {
public:
    explicit LayerColor(Color4 color = {});
    static RefPtr<LayerColor> create(Color4 color = {}) { return makeRef<LayerColor>(color); }
    static RefPtr<LayerColor> create(Color4 color, Size size);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
};

/// The root of what the director shows.
class Scene : public Layer {
public:
    /// A scene that holds `content`, if there is any.
    static RefPtr<Scene> create(const RefPtr<Node>& content = nullptr);
};

/// Constructs a layer and runs its init(); null if that fails.
template <class T, class... Args>
RefPtr<T> createLayer(Args&&... args) {
    RefPtr<T> layer = makeRef<T>(std::forward<Args>(args)...);
    return layer->init() ? layer : nullptr;
}

}  // namespace orb
