/*
 * Edits one line of text held as code points, with a label that shows it and a blinking caret
 * behind its end. Whether the box is being edited is the enabled state of the key listener, with
 * no flag beside it. Touches and keys change the text or that state and then call refresh, which
 * brings label and caret in line with both.
 */
#include "engine/ui/EditBox.h"

#include "engine/actions/Actions.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

namespace orb {
namespace {

constexpr float kPadding = 12;
constexpr float kCaretWidth = 2;
constexpr float kCaretBlink = 0.4f;

}  // namespace

EditBox::EditBox(Size size, const RefPtr<Node>& background, float fontSize) {
    setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(size);
    if (background) {
        background->setAnchorPoint({});
        background->setContentSize(size);
        Node::addChild(background);
    }
    m_label = add(Label::create({}, fontSize), {kPadding, size.height / 2});
    m_label->setAnchorPoint({0, 0.5f});
    m_caret = add(LayerColor::create(premultiplied(kWhite, kOpaque), {kCaretWidth, fontSize}));
    // Blinks without end; refresh hides the caret outside editing.
    m_caret->runAction(act::forever(act::sequence(act::fadeOut(kCaretBlink), act::fadeIn(kCaretBlink))));

    m_touch.swallowsTouches = true;
    m_touch.onBegan = [this](Touch& touch) {
        // A touch outside ends editing but returns false, so this box does not claim it.
        const bool inside = isShown() && containsWorldPoint(touch.location);
        inside ? openKeyboard() : closeKeyboard();
        return inside;
    };
    m_touch.attach(*this);
    m_keys.onPressed = [this](KeyCode key) { onKey(key); };
    // Typed text goes through setText and meets the same filter and length limit.
    m_keys.onText = [this](std::string_view typed) { setText(getText() + std::string(typed)); };
    m_keys.setEnabled(false);
    m_keys.attach(*this);
    refresh();
}

void EditBox::setText(std::string_view text) {
    m_text = decodeUtf8(text);
    // Drops line breaks and tabs among other control characters, which keeps the text to one line.
    std::erase_if(m_text, [](char32_t character) { return character < U' '; });
    // The smaller of both lengths, so a short text is not padded up to the limit.
    m_text.resize(std::min(m_text.size(), m_maxLength));
    refresh();
}

std::string EditBox::getText() const {
    return encodeUtf8(m_text);
}

void EditBox::setTextColor(Color3 color) {
    m_label->setColor(color);
    m_caret->setColor(color);
}

void EditBox::openKeyboard() {
    m_keys.setEnabled(true);
    refresh();
}

void EditBox::closeKeyboard() {
    // Keeps the listener from being called when no editing was under way.
    if (!isEditing()) return;
    m_keys.setEnabled(false);
    refresh();
    if (m_onReturn) m_onReturn(*this);
}

void EditBox::onKey(KeyCode key) {
    if (key != KeyCode::Backspace) return closeKeyboard();
    if (!m_text.empty()) m_text.pop_back();
    refresh();
}

void EditBox::refresh() {
    m_label->setString(getText());
    m_caret->setVisible(isEditing());
    m_caret->setPosition(
        {kPadding + m_label->getContentSize().width, (getContentSize().height - m_caret->getContentSize().height) / 2});
}

}  // namespace orb
