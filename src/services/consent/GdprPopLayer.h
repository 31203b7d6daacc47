#pragma once

#include "kit/layers/PopupLayer.h"

namespace orb {

/// The consent popup: a board with pictures for its words, and buttons of image files. Build it, then push it with
/// `addLayer(popup)`. Every button but the extra one closes it.
class GdprPopLayer : public PopupLayer {
public:
    static RefPtr<GdprPopLayer> create() { return createLayer<GdprPopLayer>(); }
    static RefPtr<Scene> scene() { return Scene::create(create()); }
    /// With the consent's title and text, and the learn-more button.
    static RefPtr<GdprPopLayer> createConsent();
    /// With the warning that goes before a withdrawal, and the learn-more button.
    static RefPtr<GdprPopLayer> createNotice();
    bool init() override;

    GxTouchSprite* addYesBtn(std::string_view file, Vec2 at, PopupButtonHandler handler);
    GxTouchSprite* addNoBtn(std::string_view file, Vec2 at, PopupButtonHandler handler);
    GxTouchSprite* addOkBtn(std::string_view file, Vec2 at, PopupButtonHandler handler);
    GxTouchSprite* addExtraBtn(std::string_view file, Vec2 at, PopupButtonHandler handler);

    void setYesClickFunc(PopupButtonHandler handler) { m_yesHandler = std::move(handler); }
    /// Also answers the back key, and runs if the popup goes away unanswered.
    void setNoClickFunc(PopupButtonHandler handler) { m_dismissHandler = std::move(handler); }
    void setOkClickFunc(PopupButtonHandler handler) { m_okHandler = std::move(handler); }
    void setExtraClickFunc(PopupButtonHandler handler) { m_extraHandler = std::move(handler); }
    /// For the close button, and for the back key where there is no "no".
    void setHideClickFunc(PopupButtonHandler handler) { m_hideHandler = std::move(handler); }
    void hide_CloseX_Btn() { m_closeBtn->setVisible(false); }

    void onKeyReleased(KeyCode key) override;

    Sprite* m_board = nullptr;
    /// Hidden at first.
    GxTouchSprite* m_closeBtn = nullptr;

private:
    static RefPtr<GdprPopLayer> createWithText(std::string_view title, Vec2 titleAt, std::string_view content);
    GxTouchSprite* addButton(std::string_view file, Vec2 at, ClickHandler handler);

    PopupButtonHandler m_yesHandler;
    PopupButtonHandler m_okHandler;
    PopupButtonHandler m_extraHandler;
    PopupButtonHandler m_hideHandler;
};

}  // namespace orb
