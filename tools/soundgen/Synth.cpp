/*
 * Mixes notes and tones sample by sample into one stereo buffer held by the canvas. Note and Tone
 * each compute a mono sample, split it by pan and pass it to Add, which wraps or drops frames
 * outside the buffer. Echo works on whatever the buffer holds when called, so it must follow the
 * notes it should repeat; later ones stay dry. The noise state carries over between notes, so
 * changing their order changes the exact samples of the noisy instruments.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {
constexpr double kTwoPi = 6.283185307179586;

struct Partial {
    double ratio, amp, decay; // decay: 1/s, 0 for held
};

// How long an instrument rings after its held length.
double Tail(Instrument i) {
    // For held instruments the tail must outlast the release set in Note, as with the pad's 1.2 s
    // against 1.0 s, or the note is cut while still sounding.
    switch (i) {
    case Instrument::Harp: return 2.2;
    case Instrument::Marimba: return 1.2;
    case Instrument::Pad: return 1.2;
    case Instrument::Flute: return 0.25;
    case Instrument::Bass: return 0.12;
    case Instrument::Bell: return 2.5;
    case Instrument::Drum: return 0.6;
    case Instrument::Shaker: return 0.12;
    case Instrument::Tick: return 0.05;
    }
    return 0.5;
}
} // namespace

double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

Canvas::Canvas(double seconds, bool wrap)
    : m_buf(static_cast<size_t>(std::llround(seconds * RATE))), m_wrap(wrap) {}

// A xorshift generator: the state must never be zero, or it would stay zero. Dividing by 2^31 and
// subtracting 1 maps it to -1..1.
float Canvas::Noise() {
    m_noise ^= m_noise << 13;
    m_noise ^= m_noise >> 17;
    m_noise ^= m_noise << 5;
    return static_cast<float>(m_noise) / 2147483648.0f - 1.0f;
}

void Canvas::Add(int64_t frame, float l, float r) {
    const auto n = static_cast<int64_t>(m_buf.Frames());
    // Also keeps the modulo below from dividing by zero.
    if (n == 0) return;
    // The remainder of a negative frame is negative, hence the second step: with n = 100, frame -1
    // gives -1, then 99.
    if (m_wrap) frame = ((frame % n) + n) % n;
    else if (frame < 0 || frame >= n) return;
    m_buf.L(static_cast<size_t>(frame)) += l;
    m_buf.R(static_cast<size_t>(frame)) += r;
}

void Canvas::Tone(double start, double length, double hz, double amp, double decayPerSecond, double pan) {
    const auto first = static_cast<int64_t>(std::llround(start * RATE));
    const auto frames = static_cast<int64_t>(length * RATE);
    // Equal-power panning: the squares of both gains sum to amp squared, so loudness holds across
    // the field. Pan must stay within -1..1 to keep the roots real.
    const float gl = static_cast<float>(amp * std::sqrt(0.5 * (1 - pan)));
    const float gr = static_cast<float>(amp * std::sqrt(0.5 * (1 + pan)));
    for (int64_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / RATE;
        double env = std::min(1.0, t / 0.004) * std::exp(-decayPerSecond * t);
        double fade = std::min(1.0, static_cast<double>(frames - i) / (0.01 * RATE)); // no click at the end
        auto v = static_cast<float>(std::sin(kTwoPi * hz * t) * env * fade);
        Add(first + i, v * gl, v * gr);
    }
}

void Canvas::Note(Instrument ins, double start, double length, double midi, double amp, double pan) {
    const double hz = MidiToHz(midi);
    std::vector<Partial> partials;
    double attack = 0.004, release = 0.05;
    bool held = false; // sustains for `length`, then releases
    switch (ins) {
    case Instrument::Harp:
        for (int n = 1; n <= 6; ++n) partials.push_back({double(n), 1.0 / std::pow(n, 1.6), 1.6 + 1.3 * n});
        attack = 0.003;
        break;
    case Instrument::Marimba:
        partials = {{1, 1.0, 5.0}, {3.93, 0.35, 14}, {9.2, 0.12, 30}};
        attack = 0.002;
        break;
    case Instrument::Pad:
        for (int n = 1; n <= 7; ++n) partials.push_back({double(n), std::pow(0.55, n - 1) / n, 0});
        // Short pads still reach full level before release: 1 s gives a 0.4 s attack, while
        // anything from 1.75 s gets 0.7 s.
        attack = std::min(0.7, length * 0.4);
        release = 1.0;
        held = true;
        break;
    case Instrument::Flute:
        partials = {{1, 1.0, 0}, {2, 0.18, 0}, {3, 0.06, 0}};
        attack = 0.07;
        release = 0.18;
        held = true;
        break;
    case Instrument::Bass:
        partials = {{1, 1.0, 0.8}, {2, 0.35, 2.5}, {3, 0.12, 5}};
        attack = 0.006;
        release = 0.08;
        held = true;
        break;
    case Instrument::Bell:
        partials = {{1, 1.0, 1.4}, {2.76, 0.45, 3.0}, {5.40, 0.22, 5.5}, {8.93, 0.1, 9}};
        attack = 0.002;
        break;
    case Instrument::Drum:
    case Instrument::Shaker:
    case Instrument::Tick: break;
    }
    // Struck instruments ignore the length and ring for their tail alone.
    const double total = (held ? length : 0) + Tail(ins);
    const auto first = static_cast<int64_t>(std::llround(start * RATE));
    const auto frames = static_cast<int64_t>(total * RATE);
    const float gl = static_cast<float>(amp * std::sqrt(0.5 * (1 - pan)));
    const float gr = static_cast<float>(amp * std::sqrt(0.5 * (1 + pan)));
    float lp = 0, prev = 0; // filter states for the noises
    for (int64_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / RATE;
        double env = std::min(1.0, t / attack);
        if (held && t > length) env *= std::max(0.0, 1.0 - (t - length) / release);
        env *= std::min(1.0, static_cast<double>(frames - i) / (0.005 * RATE));
        double v = 0;
        switch (ins) {
        // The phase is the integral of a pitch falling from 118 Hz towards 48 Hz, which keeps the
        // sweep smooth. The midi value has no effect here.
        case Instrument::Drum: {
            // A frame drum: a falling sine and a soft skin noise.
            double phase = kTwoPi * (48 * t + 70.0 / 30.0 * (1 - std::exp(-t * 30)));
            lp += 0.08f * (Noise() - lp);
            v = std::sin(phase) * std::exp(-t * 9) + lp * 0.6 * std::exp(-t * 40);
            break;
        }
        case Instrument::Shaker: {
            float n = Noise();
            // Subtracting the previous sample removes the lows and leaves a bright hiss.
            v = (n - prev) * 0.5 * std::exp(-t * 45);
            prev = n;
            break;
        }
        case Instrument::Tick: {
            float n = Noise();
            lp += 0.5f * (n - lp);
            v = (lp - prev) * std::exp(-t * 90) + std::sin(kTwoPi * hz * t) * 0.5 * std::exp(-t * 70);
            prev = lp;
            break;
        }
        default: {
            double vib = ins == Instrument::Flute ? 1 + 0.004 * std::sin(kTwoPi * 5.2 * t) * std::min(1.0, t / 0.3) : 1;
            for (const Partial& p : partials) {
                double a = p.amp * (p.decay > 0 ? std::exp(-p.decay * t) : 1.0);
                // Skips partials that have become inaudible: the harp's sixth falls below this
                // after about 0.92 s of its 2.2 s.
                if (a < 1e-5) continue;
                // Dividing by 2.4, the sum of the voice weights 1 + 0.7 + 0.7, keeps the peak
                // within the partial's own level.
                if (ins == Instrument::Pad) {
                    // Three slightly detuned voices make the pad breathe.
                    v += a * (std::sin(kTwoPi * hz * p.ratio * t) + 0.7 * std::sin(kTwoPi * hz * p.ratio * 1.003 * t + 1.3) +
                              0.7 * std::sin(kTwoPi * hz * p.ratio * 0.997 * t + 2.1)) / 2.4;
                } else {
                    v += a * std::sin(kTwoPi * hz * p.ratio * t * vib);
                }
            }
            if (ins == Instrument::Flute) {
                lp += 0.05f * (Noise() - lp);
                v += lp * 0.25;
            }
        }
        }
        auto s = static_cast<float>(v * env);
        Add(first + i, s * gl, s * gr);
    }
}

void Canvas::Echo(double wet, double feedback, double delaySeconds) {
    // Every tap reads this copy, so echoes are not echoed again by later taps.
    const Stereo dry = m_buf;
    const auto n = static_cast<int64_t>(dry.Frames());
    const auto d = static_cast<int64_t>(delaySeconds * RATE);
    double g = wet;
    // Stops once a tap would be too faint: wet 0.22 with feedback 0.5 gives five taps, the last at
    // 0.01375.
    for (int tap = 1; tap <= 8 && g > 0.01; ++tap, g *= feedback) {
        const bool swap = tap % 2 == 1; // ping-pong
        for (int64_t i = 0; i < n; ++i) {
            int64_t src = i - tap * d;
            // In a loop the echoes of the last bar land on the first, as the note tails do.
            if (m_wrap) src = ((src % n) + n) % n;
            else if (src < 0) continue;
            auto idx = static_cast<size_t>(src);
            float l = dry.s[idx * 2], r = dry.s[idx * 2 + 1];
            m_buf.s[static_cast<size_t>(i) * 2] += static_cast<float>(g) * (swap ? r : l);
            m_buf.s[static_cast<size_t>(i) * 2 + 1] += static_cast<float>(g) * (swap ? l : r);
        }
    }
}

} // namespace soundgen
