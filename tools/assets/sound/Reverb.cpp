/*
 * Makes the echoes of a room from a signal. Both sides are mixed to one input, smeared by four
 * all-pass filters in series and fed to eight delay lines, whose outputs are mixed back into them
 * and shared out between left and right. The state lives in a Room made anew for each call, which
 * takes frames strictly in order.
 */
#include "sound/Reverb.h"

#include <array>

namespace orb::synth {
namespace {

// Lengths in frames. Primes, so that no two echoes keep falling together.
constexpr std::array<std::size_t, 4> kDiffuserLengths{149, 233, 379, 521};
// About 25 to 78 ms; the first echo comes after the shortest.
constexpr std::array<std::size_t, 8> kLineLengths{1123, 1409, 1693, 1987, 2311, 2663, 3037, 3449};
constexpr double kDiffusion = 0.6;
/// The share of the treble that each pass through a line keeps.
constexpr double kBrightness = 0.62;

// A ring buffer. oldest() must be read before push(), which overwrites that very sample; `frames`
// must not be 0.
class Delay {
public:
    explicit Delay(std::size_t frames) : m_samples(frames) {}

    double oldest() const { return m_samples[m_next]; }
    void push(double sample) {
        m_samples[m_next] = sample;
        if (++m_next == m_samples.size()) m_next = 0;
    }

private:
    std::vector<double> m_samples;
    std::size_t m_next = 0;
};

/// A feedback delay network: all-pass filters smear the input, and each delay line feeds all the others.
class Room {
public:
    explicit Room(double seconds) : m_diffusers(kDiffuserLengths.begin(), kDiffuserLengths.end()) {
        for (const std::size_t length : kLineLengths) {
            // What one pass keeps, so that all lines fall equally fast. For 0.9 seconds, the line
            // of 1987 frames loses 3 dB per pass and needs about 20 passes for 60 dB.
            m_lines.push_back({Delay(length), fromDecibels(-60.0 * length / (seconds * kSampleRate))});
        }
    }

    Frame next(double input) {
        const double smeared = diffuse(input);
        double sum = 0;
        for (Line& line : m_lines) {
            // A low-pass filter: the level moves only part of the way to the new sample, so treble
            // fades faster than bass.
            line.level += kBrightness * (line.delay.oldest() * line.kept - line.level);
            sum += line.level;
        }
        Frame out;
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            Line& line = m_lines[i];
            const double sign = i % 4 < 2 ? 1 : -1;
            // This mixing keeps the energy: a lone level of 1 returns 0.75 to its own line and
            // -0.25 to the other seven, whose squares add up to 1. The decay therefore comes from
            // `kept` and the low-pass alone. It needs the sum over all lines, hence the second
            // loop.
            line.delay.push(sign * smeared + line.level - 2 * sum / m_lines.size());
            (i % 2 == 0 ? out.left : out.right) += line.level / 2;
        }
        return out;
    }

private:
    struct Line {
        Delay delay;
        double kept;
        double level = 0;
    };

    // An impulse of 1 leaves the first filter as -0.6 at once, 0.64 after its delay, then 0.384,
    // and so on.
    double diffuse(double sample) {
        for (Delay& delay : m_diffusers) {
            const double stored = sample + kDiffusion * delay.oldest();
            sample = delay.oldest() - kDiffusion * stored;
            delay.push(stored);
        }
        return sample;
    }

    std::vector<Delay> m_diffusers;
    std::vector<Line> m_lines;
};

}  // namespace

Signal reverberate(const Signal& input, double seconds) {
    Room room(seconds);
    Signal out = input;
    // Room for the tail to fall by about 90 dB.
    out.resize(input.size() + framesIn(1.5 * seconds));
    for (Frame& frame : out) frame = room.next((frame.left + frame.right) / 2);
    return out;
}

}  // namespace orb::synth
