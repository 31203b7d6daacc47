/*
 * Builds the pause popup and passes its buttons on to the play scene. Continue and close resume at
 * once, while exit and retry ask first and act only on a yes. The sound and music switches write
 * the app's settings and then show the matching picture. A watchdog, started and stopped from
 * outside, leaves the play when a pause lasts 20 s.
 */
#include "play/pause/PauseLayer.h"

#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "play/PlayScene.h"
#include "play/panels/Prompts.h"

namespace orb {

void PauseLayer::Switch::show(bool isOn) {
    on->setVisible(isOn);
    off->setVisible(!isOn);
}

bool PauseLayer::init() {
    if (!VtLayer::init()) return false;
    addChild(makeBackdrop());
    Sprite* panel = add(makeSprite("common/popup_pause.webp"), {360, 322});
    // Both pictures of a switch are buttons in the same spot with the same handler, and show
    // leaves one of them visible, so a tap flips the setting either way.
    const auto addSwitch = [&](std::string_view on, std::string_view off, void (PauseLayer::*flip)(), float x) {
        return Switch{panel->add(makeButton(on, flip, {.sound = kNoSound}), {x, 455}),
                      panel->add(makeButton(off, flip, {.sound = kNoSound}), {x, 455})};
    };
    m_sound = addSwitch("common/effect_on.webp", "common/effect_off.webp", &PauseLayer::OnClick_Sound, 180);
    m_music = addSwitch("common/bgm_on.webp", "common/bgm_off.webp", &PauseLayer::OnClick_Music, 380);
    m_sound.show(app().getSoundOn());
    m_music.show(app().getMusicOn());

    // The mode changes only the picture; both exit buttons lead to the same question.
    const bool savesOnExit = PlayScene::m_gamemode == GAMEMODE_ARCADE;
    panel->add(
        makeButton(savesOnExit ? "gameui/btn_saveexit.webp" : "common/btn_exit.webp", &PauseLayer::OnClick_GameEnd),
        {280, 215});
    panel->add(makeButton("common/btn_retry.webp", &PauseLayer::OnClick_Retry), {280, 335});
    panel->add(makeButton("common/btn_continue.webp", &PauseLayer::OnClick_Continue), {280, 95});
    panel->add(makeButton("common/btn_close.webp", &PauseLayer::OnClick_Continue), {565, 548});
    return true;
}

void PauseLayer::OnClick_Sound() {
    const bool on = !app().getSoundOn();
    app().setSoundOn(on);
    m_sound.show(on);
    // Played after the setting is on, so that the click can be heard; switching off stays silent.
    if (on) app().playSoundEffect(kClickSound);
}

void PauseLayer::OnClick_Music() {
    const bool on = !app().getMusicOn();
    app().setMusicOn(on);
    m_music.show(on);
    if (on) {
        app().playBackgroundTrack(kPlayMusic);
    } else {
        app().stopBackgroundTrack();
    }
}

void PauseLayer::OnClick_GameEnd() {
    confirm("gamegiveup", &PlayScene::OnClick_Pause_GoGameEnd);
}

void PauseLayer::OnClick_Retry() {
    confirm("gameretry", &PlayScene::retryFromPause);
}

void PauseLayer::OnClick_Continue() {
    m_scene.setPaues(false);
}

// Both answers hold the address of the scene, so the question must not outlive it. It sits low to
// leave the middle to the advertisement requested here.
void PauseLayer::confirm(std::string_view questionKey, void (PlayScene::*yes)()) {
    hideAd();
    showMidAd(0);
    addLayer(makeQuestion(questionKey, PromptPlace::Low, std::bind_front(yes, &m_scene),
                          [this] { m_scene.OnClick_Quit_Cancel(); }));
}

void PauseLayer::startWatchdog() {
    constexpr float kLongestPause = 20;
    m_watchdog.scheduleOnce(this, &PauseLayer::pauseCheckTimer, kLongestPause);
}

void PauseLayer::pauseCheckTimer() {
    toast(localText("pausegametimeerror"));
    m_scene.OnClick_Invite_End();
}

}  // namespace orb
