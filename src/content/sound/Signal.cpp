#include "content/sound/Signal.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace content {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// A sine looked up rather than computed keeps the cues to a few milliseconds in all; at this
// size the error is far below what 16 bits can hold.
class SineTable {
public:
    static constexpr int kSize = 4096;

    SineTable() {
        for (int i = 0; i <= kSize; ++i)
            table_[i] = std::sin(kTwoPi * i / kSize);
    }
    // `phase` in cycles, 0..1.
    double At(double phase) const {
        const double x = phase * kSize;
        const int i = static_cast<int>(x);
        return table_[i] + (table_[i + 1] - table_[i]) * (x - i);
    }

private:
    double table_[kSize + 1];
};

// Steps an envelope sample by sample with one multiply for the decay.
class EnvelopeCursor {
public:
    EnvelopeCursor(const Envelope& envelope, int count)
        : rise_(static_cast<int>(envelope.attack * Signal::kRate)),
          fade_(envelope.release * Signal::kRate), count_(count),
          fall_(envelope.decay > 0 ? std::exp(-1.0 / (envelope.decay * Signal::kRate)) : 1.0) {}

    double Next(int n) {
        double shape = level_;
        if (n < rise_)
            shape = 0.5 - 0.5 * std::cos(3.141592653589793 * n / rise_);
        else
            level_ *= fall_;
        const double left = count_ - n;
        if (left < fade_) shape *= left / fade_;
        return shape;
    }

private:
    int rise_;
    double fade_;
    int count_;
    double fall_;
    double level_ = 1;
};

const SineTable& Sine() {
    static const SineTable table;
    return table;
}

} // namespace

Signal::Signal(double seconds) : samples_(SampleCount(seconds), 0.0f) {}

size_t Signal::SampleCount(double seconds) {
    return static_cast<size_t>(std::max(0.0, seconds) * kRate + 0.5);
}

void Signal::AddTone(double start, double length, double fromHz, double toHz, float gain,
                     const Envelope& envelope, const std::vector<Partial>& partials) {
    assert(fromHz > 0 && toHz > 0 && length > 0 && "a tone needs a pitch and a length");
    const int first = static_cast<int>(start * kRate);
    const int count = static_cast<int>(length * kRate);
    // Pitch and decay move by a constant factor per sample: no exp() in the loop.
    const double glide = std::exp(std::log(toHz / fromHz) / count);
    EnvelopeCursor shape(envelope, count);
    std::vector<double> phases(partials.size(), 0.0);
    const SineTable& sine = Sine();
    double hz = fromHz;
    for (int n = 0; n < count && first + n < Size(); ++n) {
        const double level = shape.Next(n);
        double sum = 0;
        for (size_t p = 0; p < partials.size(); ++p) {
            const double f = hz * partials[p].ratio;
            if (f < kRate / 2.0) sum += partials[p].gain * sine.At(phases[p]);
            phases[p] += f / kRate;
            if (phases[p] >= 1) phases[p] -= 1;
        }
        hz *= glide;
        if (first + n >= 0) samples_[first + n] += static_cast<float>(sum * level) * gain;
    }
}

void Signal::AddNoise(double start, double length, double fromHz, double toHz, double width,
                      float gain, const Envelope& envelope, WhiteNoise& noise) {
    assert(fromHz > 0 && toHz > 0 && length > 0 && width > 0 && "noise needs a band");
    const int first = static_cast<int>(start * kRate);
    const int count = static_cast<int>(length * kRate);
    const double glide = std::exp(std::log(toHz / fromHz) / count);
    const double q = std::min(width, 1.9);
    // A state-variable filter: a band-pass that can move smoothly while it runs.
    EnvelopeCursor shape(envelope, count);
    double low = 0, band = 0, centre = fromHz;
    for (int n = 0; n < count && first + n < Size(); ++n) {
        const double level = shape.Next(n);
        // The filter's tuning is close to linear this far below the sample rate.
        const double f = 2 * 3.141592653589793 * std::min(centre, kRate / 6.0) / kRate;
        centre *= glide;
        const double input = noise.Next();
        low += f * band;
        const double high = input - low - q * band;
        band += f * high;
        if (first + n >= 0) samples_[first + n] += static_cast<float>(band * q * level) * gain;
    }
}

void Signal::LowPass(double hz) {
    const double k = std::tan(3.141592653589793 * hz / kRate), q = 0.7071067811865476;
    const double norm = 1 / (1 + k / q + k * k);
    const double b0 = k * k * norm, b1 = 2 * b0, b2 = b0;
    const double a1 = 2 * (k * k - 1) * norm, a2 = (1 - k / q + k * k) * norm;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& sample : samples_) {
        const double x = sample, y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        sample = static_cast<float>(y);
    }
}

engine::AudioClip Signal::ToClip(std::string name, float peak) const {
    assert(peak > 0 && peak <= 1 && "the peak is a share of full scale");
    float loudest = 0;
    for (float s : samples_)
        loudest = std::max(loudest, std::abs(s));
    const float scale = loudest > 0 ? peak * 32767.0f / loudest : 0;
    engine::AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = kRate;
    clip.samples.reserve(samples_.size());
    for (float s : samples_)
        clip.samples.push_back(
            static_cast<int16_t>(std::clamp(std::lround(s * scale), -32767L, 32767L)));
    return clip;
}

} // namespace content
