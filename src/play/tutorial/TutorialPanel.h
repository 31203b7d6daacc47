#pragma once

#include <optional>

#include "play/panels/Widgets.h"
#include "play/tutorial/DemoEffects.h"

namespace orb {

struct DemoScript;
struct TutorialDemo;

/// Explains a rule, and plays its demo over and over in a window.
struct TutorialPanel {
    void build(VtLayer& screen, const ClickHandler& onStart);
    /// A stage without a demo leaves the panel empty. The header must last until the next initTutorialStage.
    void makeTutorialContents(int stageNumber, const StageHeader& stage);
    /// Ends the demo and empties the window.
    void initTutorialStage();

    Layer* layer = nullptr;
    Node* demoHolder = nullptr;
    /// Fades the window to black between two runs.
    Sprite* demoCover = nullptr;
    Node* itemHolder = nullptr;
    Label* description = nullptr;

private:
    void play(const TutorialDemo& demo);
    Sprite* addPiece(std::string_view frame, int cell, int tag);
    void runScript(Node& sprite, const DemoScript& script);

    std::optional<DemoEffects> m_effects;
};

}  // namespace orb
