#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orb {

/// Sound effects and one music track, by asset name. Until a device is open everything works but nothing is heard.
/// A missing or damaged file is reported.
class Audio {
public:
    Audio();
    ~Audio();

    /// False if there is no sound device.
    bool open();
    /// Stops everything, unloads it and closes the device.
    void end();

    void preloadEffect(std::string_view file);
    void unloadEffect(std::string_view file);
    /// The id of the started effect; 0 if the file is not there.
    unsigned playEffect(std::string_view file);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();

    void playMusic(std::string_view file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const { return !m_music.empty() && !m_musicPaused; }
    /// Empty when stopped.
    const std::string& getMusic() const { return m_music; }
    /// From 0 to 1.
    void setMusicVolume(float volume);

    /// Told the file of each effect that starts.
    void setEffectObserver(std::function<void(std::string_view)> observer) { m_observer = std::move(observer); }

private:
    struct Device;
    struct Effects;

    std::unique_ptr<Device> m_device;
    std::unique_ptr<Effects> m_effects;
    std::function<void(std::string_view)> m_observer;
    std::string m_music;
    bool m_musicPaused = false;
    float m_musicVolume = 1;
    unsigned m_lastEffect = 0;
};

Audio& audio();

}  // namespace orb
