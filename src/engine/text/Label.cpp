/*
 * Keeps a text laid out in points and draws it from a texture made when first needed. Setters that
 * affect the shape of the text run layOut, which drops the texture and builds a new TextLayout;
 * draw then rasterises that layout for the renderer's density. The glyphs are white in the texture
 * and take their colour while being drawn, so a change of colour or opacity needs neither step. An
 * empty text has no layout, which the methods that read it check for.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace orb {
namespace {

// Twelve sizes are tried at most, the last at 0.94^11, about 0.51 of the font size. If even that
// is too high, it is kept and runs over the height.
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShare = 0.5f;

int toPixels(float points, float density) {
    return static_cast<int>(std::clamp<float>(std::round(points * density), 1, Image::kMaxSide));
}

}  // namespace

Label::Label(std::string_view text, float fontSize, Size dimensions)
    : m_text(text), m_fontSize(fontSize), m_dimensions(dimensions) {
    setAnchorPoint({0.5f, 0.5f});
    layOut();
}

Label::~Label() = default;

// Labels that exist keep their layout until something makes them lay out again.
void Label::setLanguage(std::string_view tag) {
    TextLayout::setLanguage(tag);
}

void Label::setString(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    layOut();
}

void Label::setFontSize(float points) {
    if (std::exchange(m_fontSize, points) != points) layOut();
}

void Label::setDimensions(Size dimensions) {
    if (std::exchange(m_dimensions, dimensions) != dimensions) layOut();
}

void Label::setAlignment(TextAlign horizontal, TextVAlign vertical) {
    // Needs no new layout: draw reads it when it places the texture.
    m_verticalAlign = vertical;
    if (std::exchange(m_align, horizontal) != horizontal) layOut();
}

void Label::setSingleLine(bool singleLine) {
    if (std::exchange(m_singleLine, singleLine) != singleLine) layOut();
}

void Label::setDisplayFace(bool display) {
    if (std::exchange(m_display, display) != display) layOut();
}

void Label::setOutline(float points) {
    if (std::exchange(m_outline, points) != points) layOut();
}

std::vector<std::string> Label::getLines() const {
    return m_layout ? m_layout->getLines() : std::vector<std::string>{};
}

bool Label::hasMissingGlyphs() const {
    return m_layout && m_layout->hasMissingGlyphs();
}

void Label::layOut() {
    m_texture.reset();
    m_layout.reset();
    Node::setContentSize(m_dimensions);
    if (m_text.empty()) return;
    for (float share = 1; share >= kSmallestShare; share *= kShrinkStep) {
        // The width stays whole while font and outline shrink, so smaller text also breaks into
        // fewer lines.
        const TextLayout::Style style{m_fontSize * share, m_dimensions.width, m_align,
                                      m_singleLine,       m_display,          m_outline * share};
        m_layout = std::make_unique<TextLayout>(m_text, style);
        if (m_dimensions.height <= 0 || m_layout->getSize().height <= m_dimensions.height) break;
    }
    const Size text = m_layout->getSize();
    Node::setContentSize({text.width, m_dimensions.height > 0 ? m_dimensions.height : text.height});
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    if (!m_layout) return;
    const Rect ink = m_layout->getInk();
    const float density = renderer.getDensity();
    // The layout is in points and outlives a change of density; the pixels do not.
    if (!m_texture || m_textureDensity != density) {
        m_texture = makeRef<Texture>(m_layout->rasterise(toPixels(ink.width, density), toPixels(ink.height, density)));
        m_textureDensity = density;
    }

    const float spare = getContentSize().height - m_layout->getSize().height;
    const float above = m_verticalAlign == TextVAlign::Top      ? 0
                        : m_verticalAlign == TextVAlign::Center ? spare / 2
                                                                : spare;
    // The ink is measured downwards from the top of the text, the node upwards from its bottom.
    // With a height of 40, a centred text 26 high and ink ending at 25, 7 lies above and the
    // picture starts at 40 - 7 - 25 = 8.
    const Rect place(Vec2(ink.x, getContentSize().height - above - ink.maxY()), ink.size());
    renderer.drawRect(renderer.snapped(toWorld, place.origin()), place, premultiplied(getColor(), getOpacity()),
                      {m_texture}, {Vec2{}, m_texture->getSize()});
}

}  // namespace orb
