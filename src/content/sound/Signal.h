#pragma once

#include "content/sound/WhiteNoise.h"
#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace content {

// How a note's loudness moves: a rise over `attack` seconds, then an exponential fall with
// time constant `decay` (0 holds it), and a fade to silence over the last `release` seconds.
struct Envelope {
    double attack = 0.002;
    double decay = 0;
    double release = 0.01;
};

// A partial of a tone: a multiple of its pitch and a loudness relative to the first.
struct Partial {
    double ratio = 1;
    float gain = 1;
};

// A mono sound being synthesised in floating point at 44100 Hz, mixed from tones and noise
// and turned into a clip at the end.
class Signal {
public:
    static constexpr int kRate = 44100;

    explicit Signal(double seconds);
    // A signal of samples made elsewhere.
    explicit Signal(std::vector<float> samples) : samples_(std::move(samples)) {}
    // The number of samples `seconds` last.
    static size_t SampleCount(double seconds);

    int Size() const { return static_cast<int>(samples_.size()); }
    float& operator[](int i) { return samples_[i]; }
    float operator[](int i) const { return samples_[i]; }

    // A tone from `start` for `length` seconds, its pitch gliding exponentially from
    // `fromHz` to `toHz`. Parts beyond the end are dropped.
    void AddTone(double start, double length, double fromHz, double toHz, float gain,
                 const Envelope& envelope, const std::vector<Partial>& partials = {{1, 1}});
    // Noise through a band whose centre glides from `fromHz` to `toHz`; `width` is the
    // band's width as a share of its centre.
    void AddNoise(double start, double length, double fromHz, double toHz, double width, float gain,
                  const Envelope& envelope, WhiteNoise& noise);

    // A low-pass over the whole signal (second order, Butterworth): takes off the hiss above
    // `hz` that a noise band's gentle slopes leave reaching far up.
    void LowPass(double hz);

    // Scales the loudest sample to `peak` (a share of full scale) and converts.
    engine::AudioClip ToClip(std::string name, float peak) const;

private:
    std::vector<float> samples_;
};

} // namespace content
