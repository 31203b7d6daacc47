#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace orb {

class Label;

/// One line of typed text over a background, anchored at its centre. A tap starts editing; Enter, the back key or a tap
/// elsewhere ends it.
class EditBox : public Node {
public:
    EditBox(Size size, const RefPtr<Node>& background, float fontSize);
    static RefPtr<EditBox> create(Size size, const RefPtr<Node>& background, float fontSize) {
        return makeRef<EditBox>(size, background, fontSize);
    }

    void setText(std::string_view text);
    std::string getText() const;
    void setTextColor(Color3 color);
    /// In characters.
    void setMaxLength(std::size_t length) { m_maxLength = length; }
    /// Called when editing ends.
    void setReturnListener(std::function<void(EditBox&)> listener) { m_onReturn = std::move(listener); }

    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return m_keys.isEnabled(); }

private:
    void onKey(KeyCode key);
    void refresh();

    Label* m_label;
    Node* m_caret;
    std::u32string m_text;
    std::size_t m_maxLength = std::u32string::npos;
    TouchListener m_touch;
    KeyListener m_keys;
    std::function<void(EditBox&)> m_onReturn;
};

}  // namespace orb
