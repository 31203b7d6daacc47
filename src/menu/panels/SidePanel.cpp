/*
 * Builds the left panel's rows and adapts them to the sign-in state. The service rows stay in
 * place and are merely disabled while signed out, whereas the sign-in and sign-out rows replace
 * each other. The constructor doesn't choose between those two, so setSignedIn has to be called to
 * settle it.
 */
#include "menu/panels/SidePanel.h"

#include "menu/MenuScene.h"
#include "menu/Style.h"

namespace orb {
namespace {

// Makes a grey, half-transparent copy of a row's picture for its disabled state.
RefPtr<Sprite> dimmed(std::string_view frame) {
    RefPtr<Sprite> picture = makeSprite(frame);
    picture->setOpacity(128);
    picture->setColor({120, 120, 120});
    return picture;
}

}  // namespace

SidePanel::SidePanel(MenuScene& menu, Node& backdrop)
    : SlidePanel(menu, backdrop, Edge::Left),
      m_signInRow(addRow("menu/slide_signin.webp", 182, &MenuScene::OnClick_GooLogin_End)),
      m_signOutRow(addRow("menu/slide_signout.webp", 182, &MenuScene::onClick_GooLogout)) {
    addCloseButton("menu/menu_google.webp", 74);

    // Keeps each row in m_serviceRows, through which setSignedIn reaches it; a service row added
    // by other means would stay enabled while signed out.
    const auto addServiceRow = [this](std::string_view frame, float y, void (MenuScene::*action)(),
                                      std::string_view sound = kClickSound) {
        m_serviceRows.push_back(addRow(frame, y, action, sound));
        m_serviceRows.back()->setDisabledImage(dimmed(frame));
    };
    addServiceRow("menu/slide_multi.webp", 940, &MenuScene::onClick_MultiPlayer, kOpenSound);
    addServiceRow("menu/slide_achieve.webp", 810, &MenuScene::onClick_GameAchiv);
    addServiceRow("menu/slide_leader.webp", 680, &MenuScene::onClick_GameLeader);
    addServiceRow("menu/slide_friends.webp", 550, &MenuScene::onClick_Invite);
    addServiceRow("menu/slide_invite.webp", 420, &MenuScene::onClick_InviteView);
}

void SidePanel::setSignedIn(bool signedIn) {
    for (GxTouchSprite* row : m_serviceRows) row->setEnabled(signedIn);
    m_signInRow->setVisible(!signedIn);
    m_signOutRow->setVisible(signedIn);
}

}  // namespace orb
