/*
 * Draws the children through a mask made by the stencil, choosing the means at every draw. A lone
 * rectangle goes to the renderer as a clip rectangle; other stencils are drawn as a mask, with the
 * alpha threshold passed on only when below 1. Without a visible stencil nothing is drawn.
 */
#include "engine/nodes/ClippingNode.h"

#include "engine/nodes/DrawNode.h"
#include "engine/render/Renderer.h"

namespace orb {

RefPtr<ClippingNode> ClippingNode::create(Rect window) {
    const RefPtr<DrawNode> stencil = DrawNode::create();
    stencil->drawSolidRect(window);
    return create(stencil);
}

void ClippingNode::drawTree(Renderer& renderer, const Affine& toWorld) {
    if (!m_stencil || !m_stencil->isVisible() || getChildren().empty()) return;
    const auto content = [&] { Node::drawTree(renderer, toWorld); };
    const auto* shapes = dynamic_cast<const DrawNode*>(m_stencil.get());
    // A stencil with children of its own may cover more than its rectangle, so it takes the
    // general way.
    if (const auto window = shapes && shapes->getChildren().empty() ? shapes->asRect() : std::nullopt) {
        return renderer.clipToRect(toWorld * m_stencil->getNodeToParent(), *window, content);
    }
    const auto threshold = m_alphaThreshold < 1 ? std::optional(m_alphaThreshold) : std::nullopt;
    renderer.clipToStencil([&] { m_stencil->visit(renderer, toWorld); }, threshold, content);
}

}  // namespace orb
