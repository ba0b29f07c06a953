#pragma once
// A small additive synthesiser: a few instruments written as sums of decaying partials, a stereo
// echo, and note placement that can wrap around the end of a buffer, so a loop rendered in one
// piece joins seamlessly (the tail of the last bar sounds over the first).
#include "Wave.h"

#include <cstdint>

namespace soundgen {

enum class Instrument { Harp, Marimba, Pad, Flute, Bass, Bell, Drum, Shaker, Tick };

double MidiToHz(double midi);

class Canvas {
public:
    // `wrap`: notes running past the end continue at the start (for loops).
    Canvas(double seconds, bool wrap);
    // A note at `start` seconds held for `length` seconds; pan −1 (left) .. 1 (right).
    void Note(Instrument instrument, double start, double length, double midi, double amp, double pan = 0);
    // A pure tone (for effects), with attack and exponential decay.
    void Tone(double start, double length, double hz, double amp, double decayPerSecond, double pan = 0);
    // Multi-tap ping-pong echo of the dry signal mixed back in at `wet`.
    void Echo(double wet, double feedback, double delaySeconds);
    Stereo& Buffer() { return m_buf; }

private:
    void Add(int64_t frame, float l, float r);
    Stereo m_buf;
    bool m_wrap;
    uint32_t m_noise = 0x2545F491u;
    float Noise();
};

} // namespace soundgen
