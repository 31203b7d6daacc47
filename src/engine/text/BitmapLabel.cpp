#include "engine/text/BitmapLabel.h"

#include <fmt/core.h>

#include "engine/base/Report.h"
#include "engine/base/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFont.h"

namespace orb {

BitmapLabel::BitmapLabel(std::string_view fontFile, std::string_view text)
    : m_font(BitmapFont::load(fontFile)), m_text(text) {
    setAnchorPoint({0.5f, 0.5f});
    if (m_font) m_texture = textures().load(m_font->page);
    layOut();
}

BitmapLabel::~BitmapLabel() = default;

RefPtr<BitmapLabel> BitmapLabel::create(std::string_view fontFile, std::string_view text, float scale) {
    RefPtr<BitmapLabel> label = makeRef<BitmapLabel>(fontFile, text);
    label->setScale(scale);
    return label;
}

void BitmapLabel::setString(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    layOut();
}

void BitmapLabel::layOut() {
    if (!m_texture) return;
    m_letters.clear();
    Size size(0, m_font->lineHeight * (1 + std::ranges::count(m_text, '\n')));
    Vec2 pen(0, size.height);
    char32_t previous = 0;
    for (const char32_t character : decodeUtf8(m_text)) {
        const auto pair = m_font->kerning.find({std::exchange(previous, character), character});
        if (pair != m_font->kerning.end()) pen.x += pair->second;
        if (character == '\n') {
            pen = {0, pen.y - m_font->lineHeight};
        } else if (const auto found = m_font->glyphs.find(character); found != m_font->glyphs.end()) {
            const auto& [source, offset, advance] = found->second;
            m_letters.push_back({{Vec2(pen.x + offset.x, pen.y - offset.y - source.height), source.size()}, source});
            pen.x += advance;
            size.width = std::max(size.width, pen.x);
        } else {
            reportBadAsset(m_font->file, fmt::format("has no U+{:04X}", static_cast<std::uint32_t>(character)));
        }
    }
    Node::setContentSize(size);
}

void BitmapLabel::draw(Renderer& renderer, const Affine& toWorld) {
    const Color4 color = premultiplied(getColor(), getOpacity());
    for (const auto& [place, source] : m_letters) renderer.drawRect(toWorld, place, color, {m_texture}, source);
}

}  // namespace orb
