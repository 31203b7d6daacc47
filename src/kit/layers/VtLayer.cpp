#include "kit/layers/VtLayer.h"

#include <algorithm>

#include "kit/KitServices.h"

namespace orb {
namespace {

constexpr float kRemovalDelay = 0.01f;

}  // namespace

VtLayer::VtLayer() {
    const auto whileOn = [this](const bool& input, auto hook) {
        return [this, &input, hook](auto event) {
            if (input) (this->*hook)(event);
        };
    };
    m_touchListener.onBegan = whileOn(m_touchInput, &VtLayer::onTouchesBegan);
    m_touchListener.onMoved = whileOn(m_touchInput, &VtLayer::onTouchesMoved);
    m_touchListener.onEnded = whileOn(m_touchInput, &VtLayer::onTouchesEnded);
    m_touchListener.onCancelled = whileOn(m_touchInput, &VtLayer::onTouchesCancelled);
    m_keyListener.onPressed = whileOn(m_keyInput, &VtLayer::onKeyPressed);
    m_keyListener.onReleased = whileOn(m_keyInput, &VtLayer::onKeyReleased);
}

bool VtLayer::init() {
    setInputEnabled(true);
    return LayerColor::init();
}

bool VtLayer::init(bool scaleToLayout) {
    const Vec2 ratio = kitServices().layoutRatio();
    if (scaleToLayout) setScale(ratio.x, ratio.y);
    return VtLayer::init();
}

bool VtLayer::init(Color4 color) {
    setColor(color.rgb());
    setOpacity(color.a);
    return VtLayer::init();
}

void VtLayer::onEnter() {
    LayerColor::onEnter();
    m_touchListener.attach(*this);
    m_keyListener.attach(*this);
    m_entered = true;
}

void VtLayer::onEnterTransitionDidFinish() {
    LayerColor::onEnterTransitionDidFinish();
    m_entered = true;
}

void VtLayer::onExitTransitionDidStart() {
    LayerColor::onExitTransitionDidStart();
    m_entered = false;
}

void VtLayer::onExit() {
    m_touchListener.detach();
    m_keyListener.detach();
    LayerColor::onExit();
    m_entered = false;
}

bool VtLayer::addLayer(const RefPtr<VtLayer>& layer, bool modal, int zOrder) {
    layer->m_parentLayer = this;
    if (modal) {
        for (const _LayerData& entry : m_stack) {
            if (entry.layer != layer) entry.layer->setInputEnabled(false);
        }
        setInputEnabled(false);
    }
    m_stack.push_back({layer, modal});
    if (layer->getParent() != this) addChild(layer, zOrder);
    return true;
}

bool VtLayer::removeLayer(VtLayer* layer) {
    if (m_stack.empty()) return false;
    const RefPtr<VtLayer> keepAlive(layer);
    if (std::erase_if(m_stack, [layer](const _LayerData& entry) { return entry.layer == layer; }) > 0) {
        removeChild(layer);
    }
    restoreInput();
    return true;
}

void VtLayer::restoreInput() {
    bool covered = false;
    for (auto entry = m_stack.rbegin(); entry != m_stack.rend(); ++entry) {
        entry->layer->setInputEnabled(!covered);
        covered = entry->modal;
    }
    setInputEnabled(!covered);
}

bool VtLayer::removeLayerLater(VtLayer* layer) {
    m_removals.emplace_back(layer);
    m_removalTimer.scheduleOnce(this, &VtLayer::removeLayerLaterTimer, kRemovalDelay);
    return true;
}

void VtLayer::removeLayerLaterTimer() {
    for (const RefPtr<VtLayer>& layer : std::exchange(m_removals, {})) removeLayer(layer);
}

bool VtLayer::isUpLayerExistAndModal() const {
    return std::ranges::any_of(m_stack, &_LayerData::modal);
}

bool VtLayer::onRelease(const Click& click, const std::function<void()>& action, std::string_view sound) {
    if (!m_touchInput || !click.inside) return false;
    if (!click.released()) return true;
    const RefPtr<VtLayer> keepAlive(this);
    if (!sound.empty()) kitServices().playClickSound(sound);
    if (action) action();
    return true;
}

ClickHandler VtLayer::guarded(ClickHandler handler, std::function<bool()> guard) {
    if (!guard) return handler;
    return [handler = std::move(handler), guard = std::move(guard)](const Click& click) {
        return guard() && handler(click);
    };
}

ClickHandler VtLayer::underClickRule(std::function<void()> action, ClickOptions options) {
    const auto handler = [this, action = std::move(action), sound = options.sound](const Click& click) {
        return onRelease(click, action, sound);
    };
    return guarded(handler, std::move(options.guard));
}

RefPtr<GxTouchSprite> VtLayer::withPressedImage(RefPtr<GxTouchSprite> button) {
    button->setSelectedImageAutoCreate();
    return button;
}

RefPtr<GxTouchSprite> VtLayer::makeSilentBlocker(std::uint8_t opacity) {
    return makeBlocker(underClickRule(nullptr, {.sound = kNoSound}), opacity);
}

}  // namespace orb
