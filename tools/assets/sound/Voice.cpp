#include "sound/Voice.h"

#include <algorithm>
#include <random>
#include <utility>

namespace orb::synth {
namespace {

/// Nothing is made above this: it would only be shrill, or alias.
constexpr double kHighestHertz = 12000;
constexpr double kVibratoHertz = 5.2;
constexpr double kVibratoOnset = 0.4;

double smoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

double envelopeAt(const Layer& layer, double time, double held) {
    const double decayed = layer.decay > 0 ? std::exp(-time / layer.decay) : 1;
    return smoothStep(time / layer.attack) * decayed * smoothStep(1 - (time - held) / layer.release);
}

double hertzAt(const Layer& layer, double time, double note) {
    const double wobble = layer.vibrato * smoothStep(time / kVibratoOnset) * std::sin(kTurn * kVibratoHertz * time);
    return note * layer.ratio * std::exp2((layer.bend * std::exp(-time / layer.glide) + wobble) / 12);
}

/// A fundamental and its harmonics. In a tone that decays the higher ones die sooner, as a string's do.
class Tone {
public:
    Tone(const Layer& layer, double note) {
        for (int n = 1; n <= layer.harmonics && n * note * layer.ratio < kHighestHertz; ++n) {
            const double damping = layer.decay > 0 ? (n - 1) / (2 * layer.decay * kSampleRate) : 0;
            m_harmonics.push_back({std::pow(n, -layer.rolloff), std::exp(-damping)});
        }
    }

    double next(double hertz) {
        m_phase += kTurn * hertz / kSampleRate;
        // sin((n + 1) x) = 2 cos(x) sin(n x) - sin((n - 1) x)
        const double twoCosine = 2 * std::cos(m_phase);
        double sine = std::sin(m_phase);
        double previous = 0;
        double sum = 0;
        for (Harmonic& harmonic : m_harmonics) {
            sum += harmonic.level * sine;
            harmonic.level *= harmonic.kept;
            previous = std::exchange(sine, twoCosine * sine - previous);
        }
        return sum;
    }

private:
    struct Harmonic {
        double level;
        double kept;
    };

    std::vector<Harmonic> m_harmonics;
    double m_phase = 0;
};

/// A state-variable band-pass filter with a gain of 1 at its centre.
class BandPass {
public:
    double next(double input, double hertz, double resonance) {
        const double g = std::tan(kTurn / 2 * hertz / kSampleRate);
        const double band = (m_band + g * (input - m_low)) / (1 + g * (g + 1 / resonance));
        m_low += 2 * g * band;
        m_band = 2 * band - m_band;
        return band / resonance;
    }

private:
    double m_band = 0;
    double m_low = 0;
};

/// A band of noise around the pitch, about as loud as a tone whatever its width. It is filtered twice to lose the hiss.
class Noise {
public:
    Noise(const Layer& layer, double note)
        : m_resonance(layer.resonance), m_random(static_cast<unsigned>(note * layer.ratio * 100)) {}

    double next(double hertz) {
        hertz = std::min(hertz, kHighestHertz);
        const double white = 2.0 * static_cast<double>(m_random()) / std::mt19937::max() - 1;
        const double band = m_second.next(m_first.next(white, hertz, m_resonance), hertz, m_resonance);
        return band * std::sqrt(kSampleRate * m_resonance / hertz) / 2;
    }

private:
    double m_resonance;
    std::mt19937 m_random;
    BandPass m_first;
    BandPass m_second;
};

template <class Source>
void addLayer(Signal& out, const Layer& layer, double hertz, double seconds) {
    Source source(layer, hertz);
    const Frame sides = panned(layer.pan) * layer.gain;
    const std::size_t frames = framesIn(seconds + layer.release);
    out.resize(std::max(out.size(), frames));
    for (std::size_t i = 0; i < frames; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        out[i] += sides * (source.next(hertzAt(layer, time, hertz)) * envelopeAt(layer, time, seconds));
    }
}

}  // namespace

Signal playNote(const Instrument& instrument, double hertz, double seconds) {
    Signal out;
    for (const Layer& layer : instrument) {
        if (layer.source == Layer::Source::Tone) {
            addLayer<Tone>(out, layer, hertz, seconds);
        } else {
            addLayer<Noise>(out, layer, hertz, seconds);
        }
    }
    return out;
}

}  // namespace orb::synth
