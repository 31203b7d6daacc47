#pragma once

#include "kit/layers/VtLayer.h"

namespace orb {

class PlayScene;

/// The pause popup. The play scene keeps one, and pushes it for every pause.
class PauseLayer final : public VtLayer {
public:
    explicit PauseLayer(PlayScene& scene) : m_scene(scene) {}
    bool init() override;

    /// A match may be left alone for only so long; then it is left for good.
    void startWatchdog();
    void stopWatchdog() { m_watchdog.unscheduleAll(); }

private:
    struct Switch {
        void show(bool isOn);

        GxTouchSprite* on = nullptr;
        GxTouchSprite* off = nullptr;
    };

    void OnClick_Sound();
    void OnClick_Music();
    void OnClick_GameEnd();
    void OnClick_Retry();
    void OnClick_Continue();
    void confirm(std::string_view questionKey, void (PlayScene::*yes)());
    void pauseCheckTimer();

    PlayScene& m_scene;
    Switch m_sound;
    Switch m_music;
    /// Apart from the node's timers, since it also runs while the popup is not shown.
    Timers m_watchdog;
};

}  // namespace orb
