#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace orb {

class TextLayout;

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

/// Plain text in the system font, in any script, anchored at its centre. White and centred unless told otherwise.
class Label : public Node {
public:
    Label(std::string_view text, float fontSize, Size dimensions = {});
    ~Label() override;
    static RefPtr<Label> create(std::string_view text, float fontSize, Size dimensions = {}) {
        return makeRef<Label>(text, fontSize, dimensions);
    }

    /// The language whose fonts and line breaks new text prefers, as a tag such as "zh-tw".
    static void setLanguage(std::string_view tag);

    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }
    void setFontSize(float points);
    /// Text wraps at the width and shrinks until it fits the height. A side of 0 follows the text.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return m_dimensions; }
    void setAlignment(TextAlign horizontal, TextVAlign vertical = TextVAlign::Center);
    /// Keeps to one line, cut with an ellipsis at the width.
    void setSingleLine(bool singleLine);
    /// Sets the text in the language's rounded display face, as on buttons, in place of its plain bold one.
    void setDisplayFace(bool display);
    /// Thickens the glyphs by a stroke that reaches that far, in points: a copy behind the text, in a dark colour,
    /// draws its edge.
    void setOutline(float points);
    /// No installed font has a glyph for some character of the text.
    bool hasMissingGlyphs() const;
    /// The text of each line as it is broken.
    std::vector<std::string> getLines() const;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void layOut();

    std::string m_text;
    float m_fontSize;
    Size m_dimensions;
    TextAlign m_align = TextAlign::Center;
    TextVAlign m_verticalAlign = TextVAlign::Center;
    bool m_singleLine = false;
    bool m_display = false;
    float m_outline = 0;
    std::unique_ptr<TextLayout> m_layout;
    RefPtr<Texture> m_texture;
    float m_textureDensity = 0;
};

}  // namespace orb
