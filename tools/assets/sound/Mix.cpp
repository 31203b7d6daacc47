/*
 * Renders a sound from its phrases. Each phrase is played once and added twice: dry to the output,
 * and scaled by its `wet` to a send that goes through one reverb for the whole sound. A loop is
 * then folded to its exact length, the loudness is set, and an effect loses its inaudible tail.
 * Folding comes before the loudness because overlapping tails change it; trimming comes after
 * because its threshold is absolute.
 */
#include "sound/Mix.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "sound/Reverb.h"
#include "sound/Voice.h"

namespace orb::synth {
namespace {

/// About as long as the ear gathers loudness over.
constexpr double kLoudnessWindow = 0.1;
// About 0.71 of full scale.
constexpr double kHighestPeakDecibels = -3;
constexpr double kInaudibleDecibels = -60;
constexpr double kFadeOut = 0.03;
/// No two notes are struck equally hard: each is up to this share softer.
constexpr double kUnevenness = 0.16;

// Grows `out` where needed and never shortens it. `start` doubles as the write position.
void add(Signal& out, const Signal& signal, std::size_t start, Frame gain) {
    out.resize(std::max(out.size(), start + signal.size()));
    for (const Frame& frame : signal) out[start++] += {frame.left * gain.left, frame.right * gain.right};
}

Signal playPhrase(const Phrase& phrase, const Score& score, double secondsPerBeat) {
    const auto instrument = score.instruments.find(phrase.instrument);
    if (instrument == score.instruments.end()) {
        throw std::runtime_error(fmt::format("{}: unknown instrument: '{}'", phrase.origin, phrase.instrument));
    }
    // Repeated notes reuse one rendering. The keys are compared exactly, so a tiny difference in
    // length merely costs another rendering.
    std::map<std::pair<double, double>, Signal> played;
    // Seeded by default, so every run gives the same touches.
    std::mt19937 random;
    Signal out;
    double progress = 0;
    for (const Note& note : phrase.notes) {
        Signal& signal = played[{note.hertz, note.length}];
        if (signal.empty()) signal = playNote(instrument->second, note.hertz, note.length * secondsPerBeat);
        const double touch = 1 - kUnevenness * static_cast<double>(random()) / std::mt19937::max();
        // Progress follows the order of the list and stops one step short of 1: with a swell of 2,
        // four notes get factors of 1, 1.19, 1.41 and 1.68 before the touch.
        const double gain = phrase.gain * std::pow(phrase.swell, progress) * touch;
        add(out, signal, framesIn(note.start * secondsPerBeat), panned(phrase.pan) * gain);
        progress += 1.0 / static_cast<double>(phrase.notes.size());
    }
    return out;
}

/// Lays what rings on past the end over the beginning, just as it would sound if the piece were played again.
Signal wrapped(const Signal& signal, std::size_t frames) {
    Signal loop(frames);
    // `frames` must not be 0. With 100 frames, frame 10 gathers 10, 110, 210 and so on.
    for (std::size_t i = 0; i < signal.size(); ++i) loop[i % frames] += signal[i];
    return loop;
}

void trimTail(Signal& signal) {
    const double inaudible = fromDecibels(kInaudibleDecibels);
    while (!signal.empty() && signal.back().peak() < inaudible) signal.pop_back();
    const std::size_t fade = std::min(signal.size(), framesIn(kFadeOut));
    // Runs backwards from the last frame, which becomes exactly 0, so the sound ends without a
    // click.
    for (std::size_t i = 0; i < fade; ++i) {
        Frame& frame = signal[signal.size() - 1 - i];
        frame = frame * (static_cast<double>(i) / static_cast<double>(fade));
    }
}

/// The root mean square of the loudest stretch.
double loudnessOf(const Signal& signal) {
    const std::size_t window = framesIn(kLoudnessWindow);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // A running sum: the frame that enters the window is added and the one that leaves it is
        // taken off.
        energy += signal[i].power() - (i >= window ? signal[i - window].power() : 0);
        most = std::max(most, energy);
    }
    // Divides by the whole window even if the signal is shorter, so a steady sound of half a
    // window measures 3 dB lower than a long one.
    return std::sqrt(most / static_cast<double>(window));
}

void setLoudness(Signal& signal, const Sound& sound) {
    const double loudness = loudnessOf(signal);
    // An empty signal measures 0 as well, so this also guards the division and the search for the
    // peak, which needs at least one frame.
    if (!(loudness > 0)) throw std::runtime_error(fmt::format("{}: {} is silent", sound.origin, sound.name));
    const double gain = fromDecibels(sound.loudness) / loudness;
    for (Frame& frame : signal) frame = frame * gain;
    const double peak = std::ranges::max(signal, {}, &Frame::peak).peak();
    if (!(peak <= fromDecibels(kHighestPeakDecibels))) {
        throw std::runtime_error(
            fmt::format("{}: {} is too loud: it peaks at {:.1f} dB", sound.origin, sound.name, 20 * std::log10(peak)));
    }
}

}  // namespace

Signal mix(const Sound& sound, const Score& score) {
    const double secondsPerBeat = 60 / sound.tempo;
    Signal out;
    Signal toRoom;
    for (const Phrase& phrase : sound.phrases) {
        const Signal part = playPhrase(phrase, score, secondsPerBeat);
        add(out, part, 0, {1, 1});
        add(toRoom, part, 0, {phrase.wet, phrase.wet});
    }
    add(out, reverberate(toRoom, sound.room), 0, {sound.reverb, sound.reverb});

    // Four bars at a tempo of 120 make 4 * 4 * 0.5 = 8 seconds, or 352800 frames.
    if (sound.isLoop()) out = wrapped(out, framesIn(sound.bars * kBeatsPerBar * secondsPerBeat));
    setLoudness(out, sound);
    // A loop keeps its tail, since its length must stay a whole number of bars.
    if (!sound.isLoop()) trimTail(out);
    return out;
}

}  // namespace orb::synth
