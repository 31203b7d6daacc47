#pragma once

#include <string>
#include <string_view>

#include "engine/base/StringMap.h"

namespace orb {

/// Plays effects by their key in the sound table, and music, as far as the player has them switched on.
class SoundBank {
public:
    void soundLoad();
    void soundUnLoad();
    void soundTimeElapse(float dt);

    /// The id of the started effect; 0 if the key is unknown, sound is off or the key started too short a time ago.
    unsigned playSoundEffect(std::string_view key);
    void stopSoundEffect(unsigned id);

    /// Stops the running track and loops the file `name` of the sound folder.
    void playBackgroundTrack(std::string_view name);
    void stopBackgroundTrack();
    void soundResume();

private:
    struct Effect {
        std::string path;
        /// The least time between two starts, and what is left of it.
        float interval = 0;
        float wait = 0;
    };

    StringMap<Effect> m_effects;
};

}  // namespace orb
