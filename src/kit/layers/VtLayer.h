#pragma once

#include <type_traits>
#include <vector>

#include "engine/input/Listeners.h"
#include "engine/scene/Layer.h"
#include "kit/widgets/Builders.h"

namespace orb {

/// Hears the application go to the background and come back.
class LayerListener {
public:
    virtual void onResume() = 0;
    virtual void onPause() = 0;

protected:
    ~LayerListener() = default;
};

/// The base of every screen and popup: an input switch that its buttons obey, and a stack of layers pushed onto it.
class VtLayer : public LayerColor, public LayerListener {
public:
    VtLayer();

    /// Each turns input on.
    bool init() override;
    /// Can also scale the layer by the layout ratio.
    bool init(bool scaleToLayout);
    bool init(Color4 color);

    void setInputEnabled(bool enabled) { m_touchInput = m_keyInput = enabled; }

    /// A modal layer turns off the input of this layer and of all on its stack.
    bool addLayer(const RefPtr<VtLayer>& layer, bool modal = true, int zOrder = 0);
    /// Afterwards each layer has input unless the one directly above it is modal. False if the stack was empty.
    bool removeLayer(VtLayer* layer);
    /// Removes it in the next step, so a layer may ask for this from its own handler.
    bool removeLayerLater(VtLayer* layer);
    bool isUpLayerExistAndModal() const;

    /// The click rule: refuse while touch input is off or the finger is outside, claim the touch otherwise, and on its
    /// release play the sound and act. A guard goes in front: `return m_ready && onRelease(click, ...)`.
    bool onRelease(const Click& click, const std::function<void()>& action, std::string_view sound = kClickSound);

    /// Makes a handler of a member function of this layer or of any callable. One that takes nothing runs under the
    /// click rule; one that takes the Click answers for itself.
    template <class Action>
    ClickHandler clickHandler(Action action, ClickOptions options = {}) {
        if constexpr (std::is_member_function_pointer_v<Action>) {
            return clickHandler(bindMember(action), std::move(options));
        } else if constexpr (std::is_invocable_v<Action, const Click&>) {
            return guarded(std::move(action), std::move(options.guard));
        } else {
            return underClickRule(std::move(action), std::move(options));
        }
    }
    /// A button of a sprite frame with a pressed image made from it:
    ///
    ///     panel->add(makeButton("common/btn_close.webp", &PauseLayer::resume), {638, 442});
    template <class Action>
    RefPtr<GxTouchSprite> makeButton(std::string_view frame, Action action, ClickOptions options = {}) {
        return withPressedImage(
            GxTouchSprite::createWithSpriteFrameName(frame, clickHandler(std::move(action), std::move(options))));
    }
    /// The same of an image file.
    template <class Action>
    RefPtr<GxTouchSprite> makeImageButton(std::string_view file, Action action, ClickOptions options = {}) {
        return withPressedImage(GxTouchSprite::create(file, clickHandler(std::move(action), std::move(options))));
    }
    /// Darkens the screen and, while this layer has touch input, silently takes the touches that reach it.
    RefPtr<GxTouchSprite> makeSilentBlocker(std::uint8_t opacity = kHeavyShade);

    /// The back key, at a time when this layer may act on it.
    bool isBackKey(KeyCode key) const { return key == KeyCode::Back && m_keyInput && m_entered; }

    /// Called only while the input of their kind is on.
    virtual void onTouchesBegan(Touches /*touches*/) {}
    virtual void onTouchesMoved(Touches /*touches*/) {}
    virtual void onTouchesEnded(Touches /*touches*/) {}
    virtual void onTouchesCancelled(Touches /*touches*/) {}
    virtual void onKeyPressed(KeyCode /*key*/) {}
    virtual void onKeyReleased(KeyCode /*key*/) {}

    void onResume() override {}
    void onPause() override {}

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

    bool m_touchInput = true;
    bool m_keyInput = true;
    /// From entering until the exit begins.
    bool m_entered = false;
    /// The layer that pushed this one.
    VtLayer* m_parentLayer = nullptr;

private:
    struct _LayerData {
        RefPtr<VtLayer> layer;
        bool modal = false;
    };

    template <class Target, class Method>
    auto bindMember(Method Target::*method) {
        return std::bind_front(method, static_cast<Target*>(this));
    }
    static ClickHandler guarded(ClickHandler handler, std::function<bool()> guard);
    ClickHandler underClickRule(std::function<void()> action, ClickOptions options);
    static RefPtr<GxTouchSprite> withPressedImage(RefPtr<GxTouchSprite> button);
    void removeLayerLaterTimer();
    void restoreInput();

    /// Bottom first.
    std::vector<_LayerData> m_stack;
    std::vector<RefPtr<VtLayer>> m_removals;
    /// Apart from the node's timers, so that a paused layer can still lose its popup.
    Timers m_removalTimer{this};
    MultiTouchListener m_touchListener;
    KeyListener m_keyListener;
};

}  // namespace orb
