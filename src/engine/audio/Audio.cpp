/*
 * Effects and one piece of music play through SDL_mixer, and the same calls work in silence when
 * no device could be opened. What needs the open mixer sits in the device; the table of effects,
 * the music's name, the pause flag and the volume live outside it and are kept up either way.
 * Samples and music must be freed before the mixer closes, which sets the order in end() and in
 * the device's destructor.
 */
#include "engine/audio/Audio.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>

#include "engine/base/Handle.h"
#include "engine/base/Immortal.h"
#include "engine/base/Report.h"
#include "engine/base/StringMap.h"
#include "engine/files/Files.h"
#include "engine/platform/SdlSubsystem.h"

namespace orb {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;

void ignoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

/// Without a sound card the ALSA library, which SDL may use, fills standard error with its attempts at one. The game
/// goes on silent either way.
void quietenAlsa() {
    // RTLD_NOLOAD finds the library only if the process already has it, so none is loaded just to
    // be silenced.
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return;
    using Handler = decltype(&ignoreAlsa);
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))) {
        setHandler(&ignoreAlsa);
    }
    dlclose(library);
}

std::optional<std::filesystem::path> findSound(std::string_view file) {
    auto path = files().find(file);
    if (!path) reportBadAsset(file, "is missing");
    return path;
}

}  // namespace

struct Audio::Device {
    ~Device() {
        // Members are destroyed only after this body, which would be too late: the music has to go
        // before the mixer closes.
        music.reset();
        if (isOpen) Mix_CloseAudio();
    }

    SdlSubsystem subsystem{SDL_INIT_AUDIO};
    // The order of the members matters: the subsystem starts before this line and shuts down after
    // the mixer has closed.
    bool isOpen = subsystem && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
    Handle<Mix_Music, Mix_FreeMusic> music;
    /// The effect that each channel played last.
    std::array<unsigned, kChannels> playing{};
};

struct Audio::Effects {
    /// The files that are there; without a device, or if damaged, they have no samples.
    StringMap<Handle<Mix_Chunk, Mix_FreeChunk>> loaded;
};

Audio::Audio() : m_effects(std::make_unique<Effects>()) {}
Audio::~Audio() = default;

bool Audio::open() {
    // Effects met without a device are in the table without samples and would stay silent.
    // Clearing it lets them load anew.
    end();
    quietenAlsa();
    m_device = std::make_unique<Device>();
    if (!m_device->isOpen) {
        m_device.reset();
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // A volume chosen before the device was open takes effect here.
    setMusicVolume(m_musicVolume);
    return true;
}

void Audio::end() {
    stopMusic();
    m_effects->loaded.clear();
    m_device.reset();
}

void Audio::preloadEffect(std::string_view file) {
    // A known file is not loaded again, even if it has no samples. A missing one never enters the
    // table, so each try looks for it and reports it again.
    const auto path = m_effects->loaded.contains(file) ? std::nullopt : findSound(file);
    if (!path) return;
    auto& samples = m_effects->loaded[std::string(file)];
    if (!m_device) return;
    samples.reset(Mix_LoadWAV(path->c_str()));
    if (!samples) reportBadAsset(file, "is not a readable sound");
}

void Audio::unloadEffect(std::string_view file) {
    m_effects->loaded.erase(std::string(file));
}

unsigned Audio::playEffect(std::string_view file) {
    preloadEffect(file);
    const auto found = m_effects->loaded.find(file);
    if (found == m_effects->loaded.end()) return 0;
    // A file that is there gets an id and reaches the observer even if nothing sounds; 0 means
    // that it is missing.
    const unsigned id = ++m_lastEffect;
    // The mixer picks a free channel, and gives -1 when all are busy.
    const int channel = found->second ? Mix_PlayChannel(-1, found->second.get(), 0) : -1;
    if (channel >= 0) m_device->playing.at(channel) = id;
    if (m_observer) m_observer(file);
    return id;
}

void Audio::stopEffect(unsigned id) {
    for (int channel = 0; m_device && channel < kChannels; ++channel) {
        // A channel that has since gone to another effect holds a newer id, so an old id does not
        // cut that one off.
        if (m_device->playing[channel] == id) Mix_HaltChannel(channel);
    }
}

void Audio::pauseAllEffects() {
    if (m_device) Mix_Pause(-1);
}

void Audio::resumeAllEffects() {
    if (m_device) Mix_Resume(-1);
}

void Audio::playMusic(std::string_view file, bool loop) {
    // The old music ends even if the new file turns out to be missing.
    stopMusic();
    const auto path = findSound(file);
    if (!path) return;
    m_music = file;
    if (!m_device) return;
    m_device->music.reset(Mix_LoadMUS(path->c_str()));
    if (!m_device->music) return reportBadAsset(file, "is not a readable sound");
    Mix_PlayMusic(m_device->music.get(), loop ? -1 : 1);
}

void Audio::stopMusic() {
    // Freeing the music also halts it.
    if (m_device) m_device->music.reset();
    m_music.clear();
    m_musicPaused = false;
}

void Audio::pauseMusic() {
    m_musicPaused = true;
    if (m_device) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    m_musicPaused = false;
    if (m_device) Mix_ResumeMusic();
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = volume;
    // Volumes run from 0 to 1 here and up to 128 in the mixer, so 0.5 becomes 64.
    if (m_device) Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

Audio& audio() {
    return immortal<Audio>();
}

}  // namespace orb
