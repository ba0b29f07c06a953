#include "Music.h"

#include "Synth.h"

#include <array>
#include <cmath>

namespace soundgen {
namespace {

using I = Instrument;

struct Grid {
    double beat; // seconds
    double At(int bar, double beatInBar) const { return (bar * 4 + beatInBar) * beat; }
};

struct MelodyNote {
    int midi; // 0: rest
    double beats;
};

void PlayMelody(Canvas& c, const Grid& g, const std::vector<MelodyNote>& notes, I ins, double amp, double pan, int firstBar = 0) {
    double t = firstBar * 4;
    for (const auto& n : notes) {
        if (n.midi > 0) c.Note(ins, t * g.beat, n.beats * g.beat * 0.92, n.midi, amp, pan);
        t += n.beats;
    }
}

// A calm theme in D minor: pad chords, a harp arpeggio, a flute melody.
Clip Menu() {
    const Grid g{60.0 / 72};
    Canvas c(32 * g.beat, true);
    const std::array<std::array<int, 4>, 8> chords{{{50, 57, 62, 65}, {46, 58, 62, 65}, {43, 55, 58, 62}, {45, 57, 61, 64},
                                                    {50, 57, 62, 65}, {41, 53, 57, 60}, {48, 55, 60, 64}, {45, 57, 61, 64}}};
    const int arp[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int bar = 0; bar < 8; ++bar) {
        const auto& ch = chords[static_cast<size_t>(bar)];
        for (int k = 1; k < 4; ++k) c.Note(I::Pad, g.At(bar, 0), 4 * g.beat, ch[static_cast<size_t>(k)], 0.05, (k - 2) * 0.4);
        c.Note(I::Bass, g.At(bar, 0), 3.5 * g.beat, ch[0] - 12, 0.22);
        for (int e = 0; e < 8; ++e)
            c.Note(I::Harp, g.At(bar, e * 0.5), 0.4, ch[static_cast<size_t>(arp[e])] + 12, e % 4 == 0 ? 0.13 : 0.09, e % 2 ? 0.35 : -0.35);
    }
    PlayMelody(c, g,
               {{69, 2}, {65, 1}, {67, 1}, {65, 1.5}, {62, 0.5}, {65, 1}, {69, 1}, {67, 2}, {70, 1}, {69, 1}, {64, 3}, {0, 1},
                {74, 1.5}, {72, 0.5}, {69, 2}, {72, 1}, {69, 1}, {65, 2}, {67, 1.5}, {64, 0.5}, {67, 1}, {72, 1}, {73, 2}, {69, 2}},
               I::Flute, 0.16, 0.1);
    c.Echo(0.22, 0.5, 3 * g.beat / 4);
    return {"Menu", c.Buffer(), true};
}

// Exploration: a low drone, a marimba ostinato in D phrygian dominant, a frame drum.
Clip Play0() {
    const Grid g{60.0 / 90};
    Canvas c(32 * g.beat, true);
    // Root per bar: D D D D Eb Eb C D.
    const int roots[8] = {62, 62, 62, 62, 63, 63, 60, 62};
    for (int bar = 0; bar < 8; ++bar) {
        const int r = roots[bar];
        c.Note(I::Pad, g.At(bar, 0), 4 * g.beat, 38, 0.07);
        c.Note(I::Pad, g.At(bar, 0), 4 * g.beat, 45, 0.04, 0.3);
        const int third = r == 62 ? 4 : 3; // the sharp third of the mode over D, minor elsewhere
        const int pattern[8] = {0, 7, 13, 12, 7, third, 5, 7};
        for (int e = 0; e < 8; ++e)
            c.Note(I::Marimba, g.At(bar, e * 0.5), 0.3, r + pattern[e] - (pattern[e] > 12 ? 12 : 0), e == 0 ? 0.2 : 0.14,
                   e % 2 ? 0.3 : -0.2);
        c.Note(I::Drum, g.At(bar, 0), 0.3, 0, 0.45);
        c.Note(I::Drum, g.At(bar, 2), 0.3, 0, 0.32);
        c.Note(I::Drum, g.At(bar, 3.5), 0.3, 0, 0.18);
        for (int e = 0; e < 8; ++e)
            if (e % 2) c.Note(I::Shaker, g.At(bar, e * 0.5), 0.1, 0, 0.12, 0.5);
    }
    PlayMelody(c, g, {{69, 1}, {70, 1}, {69, 2}, {67, 1}, {66, 1}, {63, 1}, {62, 1}}, I::Flute, 0.15, -0.1, 2);
    PlayMelody(c, g, {{72, 1}, {70, 1}, {69, 2}, {67, 1}, {66, 1}, {62, 2}}, I::Flute, 0.15, -0.1, 6);
    c.Echo(0.18, 0.45, 3 * g.beat / 4);
    return {"Play0", c.Buffer(), true};
}

// Tension: a pulsing bass, stabbed minor chords, ticking sixteenths.
Clip Play1() {
    const Grid g{60.0 / 108};
    Canvas c(32 * g.beat, true);
    const int roots[8] = {50, 50, 51, 51, 50, 50, 48, 45};
    for (int bar = 0; bar < 8; ++bar) {
        const int r = roots[bar];
        const int third = r == 45 ? 4 : 3;
        for (int e = 0; e < 8; ++e) c.Note(I::Bass, g.At(bar, e * 0.5), 0.42 * g.beat, (e % 2 ? r : r - 12), 0.25);
        c.Note(I::Pad, g.At(bar, 0), 4 * g.beat, r + 12, 0.04, -0.4);
        c.Note(I::Pad, g.At(bar, 0), 4 * g.beat, r + 12 + third, 0.04, 0.4);
        c.Note(I::Pad, g.At(bar, 0), 4 * g.beat, r + 19, 0.035);
        const int motif[4] = {12, 12 + third, 19, 12 + third};
        for (int e = 0; e < 8; ++e) c.Note(I::Marimba, g.At(bar, e * 0.5), 0.2, r + motif[e % 4] + 12, 0.11, e % 2 ? 0.4 : -0.4);
        c.Note(I::Drum, g.At(bar, 0), 0.3, 0, 0.5);
        c.Note(I::Drum, g.At(bar, 2), 0.3, 0, 0.4);
        for (int s = 0; s < 16; ++s) c.Note(I::Tick, g.At(bar, s * 0.25), 0.05, 100, s % 4 == 0 ? 0.09 : 0.05, 0.3);
    }
    c.Echo(0.14, 0.4, g.beat / 2);
    return {"Play1", c.Buffer(), true};
}

// Urgency: a running sixteenth ostinato, a drum on every beat, a rising line at the end.
Clip Play2() {
    const Grid g{60.0 / 140};
    Canvas c(32 * g.beat, true);
    const int roots[8] = {50, 51, 50, 51, 50, 51, 49, 49};
    for (int bar = 0; bar < 8; ++bar) {
        const int r = roots[bar];
        const int third = r == 49 ? 4 : 3;
        const int run[8] = {24, 22, 19, 12 + third, 24, 19, 12 + third, 19};
        for (int s = 0; s < 16; ++s)
            c.Note(I::Marimba, g.At(bar, s * 0.25), 0.1, r + run[s % 8], s % 4 == 0 ? 0.13 : 0.09, s % 2 ? 0.35 : -0.35);
        for (int e = 0; e < 8; ++e) c.Note(I::Bass, g.At(bar, e * 0.5), 0.4 * g.beat, r - 12 + (e % 4 == 3 ? 12 : 0), 0.26);
        c.Note(I::Pad, g.At(bar, 0), 4 * g.beat, r + 12, 0.035, -0.3);
        c.Note(I::Pad, g.At(bar, 0), 4 * g.beat, r + 12 + third, 0.035, 0.3);
        for (int b = 0; b < 4; ++b) c.Note(I::Drum, g.At(bar, b), 0.25, 0, b % 2 ? 0.38 : 0.5);
        for (int s = 0; s < 16; ++s)
            if (s % 2) c.Note(I::Shaker, g.At(bar, s * 0.25), 0.05, 0, 0.1, 0.5);
    }
    PlayMelody(c, g, {{62, 1}, {63, 1}, {65, 1}, {66, 1}, {67, 1}, {69, 1}, {70, 1}, {73, 1}}, I::Flute, 0.13, 0, 6);
    c.Echo(0.12, 0.35, g.beat / 2);
    return {"Play2", c.Buffer(), true};
}

Clip Effect(const std::string& name, double seconds, auto&& draw, bool loop = false) {
    Canvas c(seconds, loop);
    draw(c);
    return {name, c.Buffer(), loop};
}

} // namespace

std::vector<Clip> MakeMusic() { return {Menu(), Play0(), Play1(), Play2()}; }

std::vector<Clip> MakeEffects() {
    std::vector<Clip> out;
    // A viewpoint begins: a rising bell arpeggio in D major.
    out.push_back(Effect("SE_Start", 1.6, [](Canvas& c) {
        const int notes[4] = {74, 78, 81, 86};
        for (int i = 0; i < 4; ++i) c.Note(I::Bell, i * 0.07, 0, notes[i], 0.25, -0.3 + 0.2 * i);
        c.Echo(0.2, 0.4, 0.12);
    }));
    // A viewpoint ends: two falling tones.
    out.push_back(Effect("SE_End_View", 1.4, [](Canvas& c) {
        c.Note(I::Bell, 0.0, 0, 81, 0.3, -0.2);
        c.Note(I::Bell, 0.16, 0, 74, 0.3, 0.2);
        c.Echo(0.18, 0.4, 0.12);
    }));
    // The last viewpoint is done: arpeggio up to a held chord.
    out.push_back(Effect("SE_End_All_View", 2.6, [](Canvas& c) {
        const int notes[5] = {62, 66, 69, 74, 78};
        for (int i = 0; i < 5; ++i) c.Note(I::Harp, i * 0.09, 0, notes[i] + 12, 0.22, -0.4 + 0.2 * i);
        for (int n : {62, 66, 69}) c.Note(I::Pad, 0.45, 1.0, n + 12, 0.07);
        c.Echo(0.2, 0.4, 0.15);
    }));
    // Game over: a slow falling minor line over a low chord.
    out.push_back(Effect("SE_Gameover", 3.2, [](Canvas& c) {
        const int notes[4] = {69, 65, 62, 57};
        for (int i = 0; i < 4; ++i) c.Note(I::Harp, i * 0.28, 0, notes[i], 0.24);
        for (int n : {38, 45, 50, 53}) c.Note(I::Pad, 0.9, 1.2, n, 0.08);
        c.Note(I::Drum, 0.9, 0.3, 0, 0.4);
    }));
    // The gaze gauge fills: a soft shimmering fifth. Every frequency is a whole number of cycles
    // per second, so the two-second loop repeats without a seam.
    out.push_back(Effect(
        "SE_FILL", 2.0,
        [](Canvas& c) {
            auto& b = c.Buffer();
            for (size_t i = 0; i < b.Frames(); ++i) {
                double t = static_cast<double>(i) / RATE;
                double trem = 0.75 + 0.25 * std::sin(6.283185307179586 * 6 * t);
                double v = (std::sin(6.283185307179586 * 587 * t) + 0.6 * std::sin(6.283185307179586 * 880 * t) +
                            0.25 * std::sin(6.283185307179586 * 1174 * t + 0.5 * std::sin(6.283185307179586 * 3 * t))) *
                           trem * 0.2;
                double pan = 0.3 * std::sin(6.283185307179586 * 0.5 * t);
                b.L(i) += static_cast<float>(v * (1 - pan));
                b.R(i) += static_cast<float>(v * (1 + pan));
            }
        },
        true));
    // Time is given back: a quick bright sparkle.
    out.push_back(Effect("SE_RECOVER", 1.3, [](Canvas& c) {
        const int notes[5] = {86, 88, 90, 93, 98};
        for (int i = 0; i < 5; ++i) c.Note(I::Bell, i * 0.045, 0, notes[i], 0.17, i % 2 ? 0.4 : -0.4);
        c.Echo(0.2, 0.4, 0.09);
    }));
    // A button: a short wooden tick.
    out.push_back(Effect("SE_CLICK", 0.12, [](Canvas& c) {
        c.Tone(0, 0.11, 1760, 0.5, 45);
        c.Tone(0, 0.06, 3520, 0.15, 80);
    }));
    // A page scrolls: a softer, lower tick.
    out.push_back(Effect("SE_SCROLL", 0.1, [](Canvas& c) {
        c.Tone(0, 0.09, 1175, 0.4, 55);
        c.Tone(0, 0.05, 2350, 0.1, 90);
    }));
    // Back or cancel: two falling blips.
    out.push_back(Effect("SE_CANCEL", 0.35, [](Canvas& c) {
        c.Tone(0, 0.12, 880, 0.4, 25);
        c.Tone(0.09, 0.24, 659.25, 0.4, 18);
    }));
    // A footstep on stone: a dull thump.
    out.push_back(Effect("SE_FOOT_STEP", 0.3, [](Canvas& c) {
        c.Note(I::Drum, 0, 0.2, 0, 0.5);
        c.Note(I::Shaker, 0.005, 0.05, 0, 0.15);
    }));
    // The level is complete: a fanfare to a held D major chord with bells.
    out.push_back(Effect("SE_COMPLETE", 3.0, [](Canvas& c) {
        const double at[3] = {0, 0.12, 0.24};
        const int line[3] = {74, 78, 81};
        for (int i = 0; i < 3; ++i) c.Note(I::Harp, at[i], 0, line[i], 0.22, -0.3 + 0.3 * i);
        for (int n : {74, 78, 81, 86}) c.Note(I::Bell, 0.4, 0, n, 0.12, (n - 80) / 10.0);
        for (int n : {50, 62, 66, 69}) c.Note(I::Pad, 0.4, 1.3, n, 0.06);
        c.Echo(0.2, 0.45, 0.15);
    }));
    return out;
}

} // namespace soundgen
