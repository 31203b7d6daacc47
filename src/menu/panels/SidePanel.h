#pragma once

#include <vector>

#include "menu/panels/SlidePanel.h"

namespace orb {

class MenuScene;

/// The left panel: the rows of the online-play service.
class SidePanel final : public SlidePanel {
public:
    SidePanel(MenuScene& menu, Node& backdrop);

    void setSignedIn(bool signedIn);

private:
    std::vector<GxTouchSprite*> m_serviceRows;
    Node* m_signInRow;
    Node* m_signOutRow;
};

}  // namespace orb
