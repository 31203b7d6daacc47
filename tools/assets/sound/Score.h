#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// What the files in assets/sound say. docs/languages.md explains each setting.
namespace orb::synth {

/// One oscillator of an instrument. Times are in seconds.
struct Layer {
    enum class Source { Tone, Noise };

    Source source = Source::Tone;
    double ratio = 1;
    double gain = 1;
    double pan = 0;
    double attack = 0.003;
    double decay = 0;
    double release = 0.05;
    double bend = 0;
    double glide = 0.05;
    double vibrato = 0;
    double harmonics = 1;
    double rolloff = 2;
    double resonance = 1;
};

using Instrument = std::vector<Layer>;

/// Times are in beats.
struct Note {
    double start = 0;
    double length = 0;
    double hertz = 0;
};

/// What one instrument plays.
struct Phrase {
    /// The file and line, for messages.
    std::string origin;
    std::string instrument;
    double gain = 1;
    double swell = 1;
    double pan = 0;
    double wet = 1;
    std::vector<Note> notes;
};

struct Sound {
    std::string origin;
    /// An effect's key, or a loop's file name without its ending.
    std::string name;
    double loudness = -20;
    double reverb = 0.2;
    double room = 0.9;
    double tempo = 60;
    /// 0 for an effect.
    double bars = 0;
    std::vector<Phrase> phrases;

    bool isLoop() const { return bars > 0; }
};

inline constexpr int kBeatsPerBar = 4;

struct Score {
    std::map<std::string, Instrument> instruments;
    std::vector<Sound> sounds;
};

/// Adds a file's instruments and sounds. Throws std::runtime_error, naming the file and line, at a mistake.
void readScore(const std::filesystem::path& file, Score& score);

}  // namespace orb::synth
