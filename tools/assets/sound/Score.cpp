/*
 * Reads score files line by line into instruments and sounds. The first word of a line chooses
 * what it does: open an instrument, sound or phrase, add a layer to the open instrument, or go on
 * with the open phrase's notes. What is open lasts from line to line, so the order of lines
 * matters. Settings are written straight into the new object's fields, and those not named keep
 * their defaults. Mistakes are thrown without a position, and readScore() puts the file and line
 * in front.
 */
#include "sound/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace orb::synth {
namespace {

void require(bool condition, std::string_view complaint, std::string_view word) {
    if (!condition) throw std::runtime_error(fmt::format("{}: '{}'", complaint, word));
}

// Empty at the end of the line.
std::string nextWord(std::istream& words) {
    std::string word;
    words >> word;
    return word;
}

/// Reads the rest of the line, or up to a colon, as `name=number` pairs.
void readSettings(std::istream& words, const std::map<std::string, double*>& settings) {
    // The colon must stand alone as a word; what follows it is left in the stream for the caller.
    for (std::string word; words >> word && word != ":";) {
        const std::size_t equals = word.find('=');
        const auto setting = settings.find(word.substr(0, equals));
        require(equals != std::string::npos && setting != settings.end(), "unknown setting", word);
        const char* const end = word.data() + word.size();
        const auto result = std::from_chars(word.data() + equals + 1, end, *setting->second);
        // The number must fill the rest of the word, so `gain=2x` and `gain=` are both refused.
        require(result.ec == std::errc() && result.ptr == end, "not a number", word);
    }
}

double hertzOf(const std::string& pitch) {
    static const std::regex kPitch("([A-G])([#b]?)([0-9])");
    // A letter's index is its semitone above C, with blanks for the black keys: C is 0, E 4, F 5,
    // B 11.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr int kConcertA = 4 * 12 + 9;

    std::smatch parts;
    require(std::regex_match(pitch, parts, kPitch), "not a note", pitch);
    const int accidental = (parts[2] == "#") - (parts[2] == "b");
    // Bb3 gives 12 * 3 + 11 - 1 = 46, which is 11 below concert A at 57, so about 233.1 Hz.
    const int semitone = 12 * std::stoi(parts[3]) + static_cast<int>(kScale.find(parts.str(1))) + accidental;
    return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

// An instrument and a sound are never open together, and a phrase is open only within a sound. The
// pointers lead into the score, so nothing else may add to it while a reader is at work.
class ScoreReader {
public:
    explicit ScoreReader(Score& score) : m_score(score) {}

    void readLine(const std::string& line, const std::string& origin) {
        std::istringstream words(line);
        const std::string command = nextWord(words);
        // Blank lines and remarks leave everything open, so they may stand between the lines of a
        // phrase.
        if (command.empty() || command.starts_with('#')) return;
        if (command == "instrument") return beginInstrument(nextWord(words));
        if (command == "tone") return addLayer(words, Layer::Source::Tone);
        if (command == "noise") return addLayer(words, Layer::Source::Noise);
        if (command == "sound") return beginSound(words, origin);
        if (command == "play") return beginPhrase(words, origin);
        // A line that starts with a bar line continues the phrase. Its bar line has been read
        // already, so it is checked here and not in readNotes().
        require(command == "|" && m_phrase, "unexpected word", command);
        checkBarLine();
        readNotes(words);
    }

private:
    void beginInstrument(const std::string& name) {
        require(!m_score.instruments.contains(name), "instrument defined twice", name);
        m_instrument = &m_score.instruments[name];
        m_sound = nullptr;
        m_phrase = nullptr;
    }

    void addLayer(std::istream& words, Layer::Source source) {
        require(m_instrument, "layer outside an", "instrument");
        Layer& layer = m_instrument->emplace_back(Layer{.source = source});
        readSettings(words, {{"ratio", &layer.ratio},
                             {"gain", &layer.gain},
                             {"pan", &layer.pan},
                             {"attack", &layer.attack},
                             {"decay", &layer.decay},
                             {"release", &layer.release},
                             {"bend", &layer.bend},
                             {"glide", &layer.glide},
                             {"vibrato", &layer.vibrato},
                             {"harmonics", &layer.harmonics},
                             {"rolloff", &layer.rolloff},
                             {"resonance", &layer.resonance}});
    }

    void beginSound(std::istream& words, const std::string& origin) {
        const std::string name = nextWord(words);
        require(std::ranges::count(m_score.sounds, name, &Sound::name) == 0, "sound defined twice", name);
        // Adding to the vector may move the earlier sounds, which is harmless as both pointers
        // into them are replaced or cleared here.
        m_sound = &m_score.sounds.emplace_back(Sound{.origin = origin, .name = name});
        m_instrument = nullptr;
        m_phrase = nullptr;
        readSettings(words, {{"loudness", &m_sound->loudness},
                             {"reverb", &m_sound->reverb},
                             {"room", &m_sound->room},
                             {"tempo", &m_sound->tempo},
                             {"bars", &m_sound->bars}});
    }

    void beginPhrase(std::istream& words, const std::string& origin) {
        require(m_sound, "phrase outside a", "sound");
        m_phrase = &m_sound->phrases.emplace_back(Phrase{.origin = origin, .instrument = nextWord(words)});
        double bar = 1;
        double at = 0;
        // Relies on `bars` having been read with the sound's own line. A phrase can override the
        // step.
        m_step = m_sound->isLoop() ? 0.5 : 0.1;
        // Reset, or the previous phrase's repeats would carry over.
        m_times = m_every = 1;
        readSettings(words, {{"gain", &m_phrase->gain},
                             {"swell", &m_phrase->swell},
                             {"pan", &m_phrase->pan},
                             {"wet", &m_phrase->wet},
                             {"bar", &bar},
                             {"at", &at},
                             {"step", &m_step},
                             {"times", &m_times},
                             {"every", &m_every}});
        // Bars count from 1: `bar=3 at=1.5` starts at beat 2 * 4 + 1.5 = 9.5.
        m_beat = (bar - 1) * kBeatsPerBar + at;
        require(m_beat >= 0 && m_step > 0 && m_every > 0, "time runs backwards for", m_phrase->instrument);
        m_held = m_phrase->notes.size();
        readNotes(words);
    }

    // Each word takes one step: a chord strikes, `-` holds what sounds and `.` is a rest. With a
    // step of 0.5, `C4 - . D4` gives C4 at 0 for 1 beat and D4 at 1.5 for 0.5.
    void readNotes(std::istream& words) {
        for (std::string word; words >> word;) {
            if (word == "|") {
                checkBarLine();
                continue;
            }
            std::vector<Note>& notes = m_phrase->notes;
            // Must come before strike(), so that the new notes count as held and the older ones
            // stop growing. After a rest nothing is held, and a following `-` lengthens nothing.
            if (word != "-") m_held = notes.size();
            if (word != "-" && word != ".") strike(word);
            // Notes are struck with a length of 0 and get their first step here, as do all their
            // repeats.
            for (std::size_t i = m_held; i < notes.size(); ++i) notes[i].length += m_step;
            m_beat += m_step;
        }
    }

    void strike(const std::string& chord) {
        std::istringstream pitches(chord);
        for (std::string pitch; std::getline(pitches, pitch, '+');) {
            // Writes the repeats at once: with `times=3 every=2`, a note at beat 1 also starts at
            // beats 9 and 17.
            for (int pass = 0; pass < m_times; ++pass) {
                m_phrase->notes.push_back({.start = m_beat + pass * m_every * kBeatsPerBar, .hertz = hertzOf(pitch)});
            }
        }
    }

    void checkBarLine() const {
        // The remainder is the signed distance to the nearest bar line, so a beat of 7.9999999
        // passes and 7.5 does not. The tolerance is for steps such as 0.1, whose sums are not
        // exact.
        require(std::abs(std::remainder(m_beat, kBeatsPerBar)) < 1e-6, "too many or too few beats before", "|");
    }

    Score& m_score;
    Instrument* m_instrument = nullptr;
    Sound* m_sound = nullptr;
    Phrase* m_phrase = nullptr;
    double m_beat = 0;
    double m_step = 0;
    double m_times = 1;
    double m_every = 1;
    /// The phrase's notes from this one on are still sounding.
    std::size_t m_held = 0;
};

}  // namespace

// Each file gets its own reader, so nothing stays open from one file to the next, but names must
// be unique across all files read into the same score. After a mistake the score keeps what was
// read before it.
void readScore(const std::filesystem::path& file, Score& score) {
    std::ifstream in(file);
    require(in.is_open(), "cannot read", file.string());
    ScoreReader reader(score);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        const std::string origin = fmt::format("{}:{}", file.string(), ++number);
        try {
            reader.readLine(line, origin);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", origin, error.what()));
        }
    }
}

}  // namespace orb::synth
