#pragma once

#include "engine/nodes/NineSliceSprite.h"
#include "engine/text/Label.h"
#include "kit/layers/PopupLayer.h"

namespace orb {

/// The message box. Build it, then push it with `addLayer(popup)`. Any answer closes it; a handler may be empty. The
/// back key answers no and then, like the close button, hide; or ok if that button is hidden.
class GxPopLayer : public PopupLayer {
public:
    static constexpr Size kDefaultSize{653, 453};
    /// Where the answer buttons stand on the panel.
    static constexpr float kButtonY = 83;

    static RefPtr<GxPopLayer> create() { return createLayer<GxPopLayer>(); }
    static RefPtr<Scene> scene() { return Scene::create(create()); }
    /// The two usual boxes: no close button, "|" in the message turned into line breaks, the common answer buttons.
    static RefPtr<GxPopLayer> createYesNo(std::string_view message, PopupButtonHandler yes,
                                          PopupButtonHandler no = nullptr, Size size = kDefaultSize);
    static RefPtr<GxPopLayer> createOk(std::string_view message, PopupButtonHandler ok = nullptr,
                                       Size size = kDefaultSize);
    bool init() override;

    /// Centred on the screen. Owners may move it and add to it.
    NineSliceSprite* getPanel() const { return m_panel; }
    /// Also puts the close button and the message back in their places.
    void setPopSize(Size size);
    Size getPopSize() const { return m_panel->getContentSize(); }
    /// Places a picture behind the message, at fractions of the panel's size.
    void setBackground(const RefPtr<Node>& picture, Vec2 fraction);
    void hide_Back_Btn() { m_closeButton->setVisible(false); }
    void hide_Back_Img() { m_panel->setOpacity(0); }

    void setMessage(std::string_view text) { m_message->setString(text); }
    void setMessageColor(Color3 color) { m_message->setColor(color); }
    void setMessageDimension(Size dimensions) { m_message->setDimensions(dimensions); }
    /// From 0 to 1 across the panel.
    void setMessagePositionX(float fraction);
    void setMessagePositionY(float fraction);
    Label* getMessageLabel() const { return m_message; }
    void setMessageLabel(const RefPtr<Label>& label) { m_message = label; }

    /// Buttons of image files, placed on the panel. With no pressed image one is made.
    GxTouchSprite* addYesBtn(std::string_view file, Vec2 at, PopupButtonHandler handler, std::string_view pressed = {});
    GxTouchSprite* addNoBtn(std::string_view file, Vec2 at, PopupButtonHandler handler, std::string_view pressed = {});
    GxTouchSprite* addOkBtn(std::string_view file, Vec2 at, PopupButtonHandler handler, std::string_view pressed = {});
    /// The same of sprite frames.
    GxTouchSprite* addYesBtnFrame(std::string_view frame, Vec2 at, PopupButtonHandler handler,
                                  std::string_view pressed = {});
    GxTouchSprite* addNoBtnFrame(std::string_view frame, Vec2 at, PopupButtonHandler handler,
                                 std::string_view pressed = {});
    GxTouchSprite* addOkBtnFrame(std::string_view frame, Vec2 at, PopupButtonHandler handler,
                                 std::string_view pressed = {});
    /// Runs if the popup goes away unanswered.
    void setNoClickFunc(PopupButtonHandler handler) { m_dismissHandler = std::move(handler); }
    void setHideClickFunc(PopupButtonHandler handler) { m_hideHandler = std::move(handler); }

    void onKeyReleased(KeyCode key) override;

private:
    struct Answer {
        int z;
        PopupButtonHandler handler;
    };

    static RefPtr<GxPopLayer> createBare(std::string_view message, Size size);
    GxTouchSprite* addAnswer(Answer& answer, PopupButtonHandler handler, const RefPtr<GxTouchSprite>& button, Vec2 at);

    NineSliceSprite* m_panel = nullptr;
    GxTouchSprite* m_closeButton = nullptr;
    RefPtr<Label> m_message;
    Answer m_yes{.z = 20};
    Answer m_no{.z = 30};
    Answer m_ok{.z = 40};
    PopupButtonHandler m_hideHandler;
};

}  // namespace orb
