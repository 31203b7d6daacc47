#pragma once

#include "menu/panels/SlidePanel.h"

namespace orb {

class MenuScene;

/// The right panel: sound, the gift door, the maker's pages and the privacy consent.
class OptionPanel final : public SlidePanel {
public:
    OptionPanel(MenuScene& menu, Node& backdrop);

private:
    /// Two buttons in one place, of which one shows.
    struct Switch {
        void show(bool state) const;

        Node* on = nullptr;
        Node* off = nullptr;
    };

    Switch addSwitch(std::string_view name, float x, void (OptionPanel::*toggle)());
    void refreshSwitches();
    void onClick_Sound();
    void OnClick_Music();

    Switch m_sound;
    Switch m_music;
};

}  // namespace orb
