#pragma once

#include "engine/base/StringMap.h"
#include "kit/layers/VtLayer.h"
#include "services/SceneSheet.h"

namespace orb {

/// The terms of service and the handling of personal information, which a Korean player accepts before the first play.
class AgreeScene final : public VtLayer {
public:
    static RefPtr<Scene> scene() { return Scene::create(createLayer<AgreeScene>()); }
    bool init() override;
    void onKeyReleased(KeyCode key) override;

private:
    /// The numbers of a text's first and last paragraph.
    struct Paragraphs {
        int first = 0;
        int last = 0;
    };

    void addPanel(Vec2 position, Paragraphs paragraphs, Sprite*& checkMark);
    RefPtr<Node> makeText(Paragraphs paragraphs) const;
    void onClick_Agree(Sprite& checkMark);
    void agreeEndTime();

    SceneSheet m_sheet{"agree.plist"};
    StringMap<std::string> m_agreeTexts;
    /// A box is ticked while its mark is visible.
    Sprite* m_serviceCheckMark = nullptr;
    Sprite* m_personalCheckMark = nullptr;
};

}  // namespace orb
