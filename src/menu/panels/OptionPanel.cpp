/*
 * Fills the right panel with two on/off switches, rows that lead to menu dialogs or outside pages,
 * and the version line. The switch states live in the app manager: a toggle writes there first and
 * then has refreshSwitches bring the faces into line. The buttons use the base panel's guard, so a
 * tap counts only while the panel is open.
 */
#include "menu/panels/OptionPanel.h"

#include <functional>

#include <fmt/format.h>

#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "menu/MenuScene.h"
#include "menu/Style.h"
#include "menu/panels/MakerPages.h"
#include "services/consent/GdprManager.h"

namespace orb {
namespace {

constexpr std::string_view kVersion = "Ver 1.1.8";
constexpr std::string_view kBuildCode = "AGGF";

}  // namespace

OptionPanel::OptionPanel(MenuScene& menu, Node& backdrop)
    : SlidePanel(menu, backdrop, Edge::Right),
      m_sound(addSwitch("effect", 160, &OptionPanel::onClick_Sound)),
      m_music(addSwitch("bgm", 330, &OptionPanel::OnClick_Music)) {
    addCloseButton("menu/menu_option.webp", 435);
    // Both faces of a switch have been added by now; this hides the one that does not apply.
    refreshSwitches();

    Node* door = addRow("menu/slide_reward.webp", 810, &MenuScene::onClick_uuid);
    door->add(makeSmallPrint("ID : " + app().getUUID()), {door->getContentSize().width / 2, 20})->setColor(kBlack);

    if (app().getYoutubeShowOn()) {
        addRow("menu/slide_connect_youtube.webp", 680, goVantorpYouTube);
    } else {
        addRow("menu/slide_connect_facebook.webp", 680, onClick_GoFaceUrl);
    }
    addRow("menu/slide_review.webp", 550, gomyapp);
    addRow("menu/slide_help.webp", 420, onClick_GoZendesk);
    addRow("menu/slide_share.webp", 290, onClick_GoShare);
    // Read once, during construction: a later change of the flag neither adds nor removes the
    // button.
    if (GdprManager::getInstance()->m_consentOn) {
        add(menu.makeImageButton("gdpr/bt_option_gdpr.webp", &MenuScene::onClick_Gdpr, whileOpen()), {kRowX, 160});
    }
    // Characters 1 and 2 of the build code follow the version: "Ver 1.1.8GG".
    add(anchored(makeSmallPrint(fmt::format("{}{}", kVersion, kBuildCode.substr(1, 2))), {0, 0}), {31, 31});
}

// Both faces share one place and one handler, so whichever shows flips the setting. They carry no
// click sound because onClick_Sound plays its own.
OptionPanel::Switch OptionPanel::addSwitch(std::string_view name, float x, void (OptionPanel::*toggle)()) {
    const auto addFace = [&](std::string_view state) {
        Node* face =
            addRow(fmt::format("common/{}_{}.webp", name, state), 940, std::bind_front(toggle, this), kNoSound);
        face->setPositionX(x);
        return face;
    };
    return {addFace("on"), addFace("off")};
}

void OptionPanel::Switch::show(bool state) const {
    on->setVisible(state);
    off->setVisible(!state);
}

void OptionPanel::refreshSwitches() {
    m_sound.show(app().getSoundOn());
    m_music.show(app().getMusicOn());
}

void OptionPanel::onClick_Sound() {
    app().setSoundOn(!app().getSoundOn());
    // Comes after the change, so the click is played under the new setting.
    app().playSoundEffect(kClickSound);
    refreshSwitches();
}

void OptionPanel::OnClick_Music() {
    app().setMusicOn(!app().getMusicOn());
    if (app().getMusicOn()) {
        app().playBackgroundTrack(kMenuMusic);
    } else {
        app().stopBackgroundTrack();
    }
    refreshSwitches();
}

}  // namespace orb
