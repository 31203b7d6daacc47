/*
 * Plays effects by key and one looping music track. soundLoad has to come first, because
 * playSoundEffect knows only the keys in m_effects. Some keys must wait between two starts; that
 * wait runs down only through soundTimeElapse, which therefore needs regular calls with the time
 * passed.
 */
#include "app/resources/SoundBank.h"

#include <algorithm>

#include "app/device/DevicePreferences.h"
#include "engine/audio/Audio.h"
#include "engine/files/PropertyList.h"

namespace orb {
namespace {

constexpr float kMusicVolume = 0.5f;

std::string soundPath(std::string_view file) {
    return "mfx/" + std::string(file);
}

/// The two busiest sounds of the board would drown the rest.
float replayInterval(std::string_view key) {
    if (key == "SND_GAME_BLOCK_REMOVE") return 1.168f;
    if (key == "SND_GAME_BLOCK_MOVEEND") return 0.193f;
    return 0;
}

}  // namespace

void SoundBank::soundLoad() {
    audio().setMusicVolume(kMusicVolume);
    for (const auto& [key, file] : readDictionary("raw/SoundEffects.plist")) {
        // A key that is already there keeps its entry and its running wait, and is not preloaded
        // again.
        const auto [entry, isNew] = m_effects.try_emplace(key, Effect{soundPath(file), replayInterval(key)});
        if (isNew) audio().preloadEffect(entry->second.path);
    }
}

void SoundBank::soundUnLoad() {
    for (const auto& [key, effect] : m_effects) audio().unloadEffect(effect.path);
    m_effects.clear();
}

void SoundBank::soundTimeElapse(float dt) {
    for (auto& [key, effect] : m_effects) effect.wait = std::max(effect.wait - dt, 0.0f);
}

unsigned SoundBank::playSoundEffect(std::string_view key) {
    const auto found = m_effects.find(key);
    if (found == m_effects.end() || !DevicePreferences().getSoundOn()) return 0;
    Effect& effect = found->second;
    if (effect.wait > 0) return 0;
    // After a start with interval 1.168, a call 0.5 seconds later finds 0.668 left and plays
    // nothing. An interval of 0 never blocks.
    effect.wait = effect.interval;
    return audio().playEffect(effect.path);
}

void SoundBank::stopSoundEffect(unsigned id) {
    audio().stopEffect(id);
}

void SoundBank::playBackgroundTrack(std::string_view name) {
    stopBackgroundTrack();
    // The old track has stopped by now even if music is switched off.
    if (DevicePreferences().getMusicOn()) audio().playMusic(soundPath(name), true);
}

void SoundBank::stopBackgroundTrack() {
    audio().stopMusic();
}

void SoundBank::soundResume() {
    audio().resumeMusic();
    // An effect that stayed paused would hold its channel for good.
    audio().resumeAllEffects();
}

}  // namespace orb
