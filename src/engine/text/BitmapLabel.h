#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace orb {

struct BitmapFont;

/// Text in a bitmap font, anchored at its centre and as large as its text. Lines are aligned left. A character that the
/// font lacks is reported.
class BitmapLabel : public Node {
public:
    BitmapLabel(std::string_view fontFile, std::string_view text);
    ~BitmapLabel() override;
    static RefPtr<BitmapLabel> create(std::string_view fontFile, std::string_view text, float scale = 1);

    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Letter {
        Rect place;
        Rect source;
    };

    void layOut();

    RefPtr<BitmapFont> m_font;
    RefPtr<Texture> m_texture;
    std::string m_text;
    std::vector<Letter> m_letters;
};

}  // namespace orb
