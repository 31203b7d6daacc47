#include "kit/layers/PopupLayer.h"

namespace orb {

PopupLayer::~PopupLayer() {
    // A pushed popup is dismissed as it exits instead: by now its owner, whom the handler calls, may be half destroyed.
    if (!m_parentLayer) dismiss();
}

bool PopupLayer::init() {
    if (!VtLayer::init()) return false;
    addChild(makeBackdrop());
    return true;
}

void PopupLayer::onExit() {
    VtLayer::onExit();
    dismiss();
}

void PopupLayer::dismiss() {
    if (!m_closed) run(std::exchange(m_dismissHandler, nullptr));
}

void PopupLayer::OnClick_Hide_End() {
    if (!std::exchange(m_closed, true) && m_parentLayer) m_parentLayer->removeLayerLater(this);
}

ClickHandler PopupLayer::answerWith(const PopupButtonHandler& slot) {
    return clickHandler([this, &slot] {
        OnClick_Hide_End();
        run(slot);
    });
}

void PopupLayer::run(PopupButtonHandler handler) {  // NOLINT(performance-unnecessary-value-param)
    if (handler) handler();
}

}  // namespace orb
