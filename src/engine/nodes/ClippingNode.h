#pragma once

#include "engine/scene/Node.h"

namespace orb {

/// Shows its children only where its stencil draws. Clipping nodes nest. Touches are not clipped.
class ClippingNode : public Node {
public:
    /// The stencil is placed like a child, but is never seen and does not run.
    explicit ClippingNode(RefPtr<Node> stencil) : m_stencil(std::move(stencil)) {}
    static RefPtr<ClippingNode> create(RefPtr<Node> stencil) { return makeRef<ClippingNode>(std::move(stencil)); }
    /// With a draw node of one solid rectangle as the stencil.
    static RefPtr<ClippingNode> create(Rect window);

    Node* getStencil() const { return m_stencil; }
    /// Below 1, only the stencil's pixels with more alpha than this count; otherwise its whole rectangles do.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }

protected:
    void drawTree(Renderer& renderer, const Affine& toWorld) override;

private:
    RefPtr<Node> m_stencil;
    float m_alphaThreshold = 1;
};

}  // namespace orb
