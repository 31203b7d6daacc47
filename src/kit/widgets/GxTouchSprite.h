#pragma once

#include "engine/input/Listeners.h"
#include "engine/nodes/Sprite.h"
#include "kit/widgets/Click.h"

namespace orb {

/// The game's button. It shows its normal, pressed or disabled image and reports every phase of a touch that began
/// inside it to one handler. With no image it still takes the touches within its content size.
class GxTouchSprite : public Sprite {
public:
    GxTouchSprite();

    /// From image files. An empty name, or a file that does not load, leaves that image out.
    static RefPtr<GxTouchSprite> create(std::string_view normal, std::string_view pressed, std::string_view disabled,
                                        ClickHandler handler);
    static RefPtr<GxTouchSprite> create(std::string_view normal, ClickHandler handler) {
        return create(normal, {}, {}, std::move(handler));
    }
    /// The same from frames of the loaded sheets.
    static RefPtr<GxTouchSprite> createWithSpriteFrameName(std::string_view normal, std::string_view pressed,
                                                           std::string_view disabled, ClickHandler handler);
    static RefPtr<GxTouchSprite> createWithSpriteFrameName(std::string_view normal, ClickHandler handler) {
        return createWithSpriteFrameName(normal, {}, {}, std::move(handler));
    }
    void initWithNormalImage(std::string_view normal, std::string_view pressed, std::string_view disabled,
                             ClickHandler handler);
    void initWithNormalImageFrameName(std::string_view normal, std::string_view pressed, std::string_view disabled,
                                      ClickHandler handler);
    void initWithNormalSprite(const RefPtr<Node>& normal, const RefPtr<Node>& pressed, const RefPtr<Node>& disabled,
                              ClickHandler handler);

    /// A handler also turns touches on.
    void setCallBack(ClickHandler handler);
    /// Calls the handler; false if there is none.
    bool OnClick(const Click& click);
    /// Off, the button ignores touches and looks the same.
    void setTouchEnable(bool enable) { m_touchEnabled = enable; }
    bool getTouchEnable() const { return m_touchEnabled; }
    /// Disabled, it ignores touches and shows its disabled image, if it has one.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    /// Take and drop the pressed look.
    void selected();
    void unselected();
    bool isSelected() const { return m_selected; }
    /// Shows the normal or the disabled image.
    void updateImagesVisibility();

    /// The normal image gives the button its size. Null takes an image away.
    virtual void setNormalImage(const RefPtr<Node>& image);
    void setSelectedImage(const RefPtr<Node>& image);
    void setDisabledImage(const RefPtr<Node>& image);
    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_pressed; }
    Node* getDisabledImage() const { return m_disabled; }
    /// The pressed image is the normal one a point narrower, a little transparent and in the tint.
    void setSelectedImageAutoCreate(Color3 tint = kWhite);
    /// The pressed image is the normal one in this tint, scale and opacity.
    void setSelectedImageTinted(Color3 tint, float scale = 1, std::uint8_t opacity = kOpaque);
    /// The disabled image is the normal one in grey.
    virtual void setDisabledImageAutoCreate();

    void setVisible(bool visible) override;
    /// These two reach the three images, but no other child.
    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color3 color) override;

    /// The content, measured from the anchor.
    Rect rect() const;
    bool containsTouchLocation(const Touch& touch) const { return containsWorldPoint(touch.location); }

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void ccTouchCancelled() { unselected(); }
    /// For an owner that passes on whole sets of touches: only a set of one counts.
    void onTouchesBegan(Touches touches);
    void onTouchesMoved(Touches touches);
    void onTouchesEnded(Touches touches);
    void onTouchesCancelled(Touches touches);

protected:
    /// Drops the pressed look and reports the end of a touch.
    virtual void finishTouch(const Click& click);
    /// Whether setColor and setVisible reach the three images too.
    virtual bool imagesFollowColorAndVisibility() const { return true; }
    /// Null unless the normal image is a sprite.
    RefPtr<Sprite> copyOfNormalImage() const;

private:
    Click clickOf(const Touch& touch, ClickPhase phase);
    bool takesTouches() const { return m_touchEnabled && m_enabled && isShown(); }
    void replaceImage(RefPtr<Node>& slot, const RefPtr<Node>& image, int z, int tag);
    void showOnly(const Node* image);
    template <class Visitor>
    void forEachImage(Visitor visit);

    TouchListener m_listener;
    ClickHandler m_handler;
    RefPtr<Node> m_normal;
    RefPtr<Node> m_pressed;
    RefPtr<Node> m_disabled;
    bool m_touchEnabled = false;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_tracking = false;
};

}  // namespace orb
