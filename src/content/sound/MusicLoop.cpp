#include "content/sound/MusicLoop.h"

#include "content/sound/Signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace content {

namespace {

constexpr int kRate = Signal::kRate;
constexpr int kLoop = static_cast<int>(MusicLoop::kSeconds * kRate);
constexpr double kTwoPi = 6.283185307179586;

// One cycle of a tone with its harmonics, looked up instead of summing sines per sample:
// the loop is long and this keeps its synthesis short.
class Wavetable {
public:
    static constexpr int kSize = 2048;

    explicit Wavetable(std::initializer_list<float> harmonics) {
        for (int i = 0; i <= kSize; ++i) {
            double sum = 0;
            int h = 1;
            for (float gain : harmonics)
                sum += gain * std::sin(kTwoPi * h++ * i / kSize);
            table_[i] = static_cast<float>(sum);
        }
    }
    // One cycle in kSize entries, and the first entry again at the end for interpolating.
    const float* Data() const { return table_.data(); }

private:
    std::array<float, kSize + 1> table_{};
};

double MidiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

double NoteLevel(double t, double length, double attack, double decay, double release) {
    double level = t < attack  ? (t / attack) * (t / attack) * (3 - 2 * t / attack)
                   : decay > 0 ? std::exp(-(t - attack) / decay)
                               : 1.0;
    const double left = length - t;
    if (left < release) level *= std::max(left, 0.0) / release;
    return level;
}

// Adds a note to the circular buffer: a rise of `attack` seconds, an exponential fall with
// time constant `decay` (0 holds), and a straight fade over the last `release` seconds. The
// loudness is worked out at the ends of short blocks and ramped between them: the loop is
// long, and this keeps its synthesis quick without steps in the level.
void AddNote(std::vector<float>& loop, const Wavetable& wave, double start, double length,
             double hz, float gain, double attack, double decay, double release) {
    constexpr int kBlock = 32;
    const int count = static_cast<int>(length * kRate);
    const float step = static_cast<float>(hz / kRate) * Wavetable::kSize;
    const float* table = wave.Data();
    float phase = 0; // in table entries
    int at = ((static_cast<int>(std::lround(start * kRate)) % kLoop) + kLoop) % kLoop;
    double from = NoteLevel(0, length, attack, decay, release);
    for (int n = 0; n < count; n += kBlock) {
        const int end = std::min(count, n + kBlock);
        const double to =
            NoteLevel(static_cast<double>(end) / kRate, length, attack, decay, release);
        float level = gain * static_cast<float>(from);
        const float slope = gain * static_cast<float>((to - from) / (end - n));
        for (int i = n; i < end; ++i) {
            const int k = static_cast<int>(phase);
            loop[at] += level * (table[k] + (table[k + 1] - table[k]) * (phase - k));
            level += slope;
            phase += step;
            if (phase >= Wavetable::kSize) phase -= Wavetable::kSize;
            if (++at == kLoop) at = 0;
        }
        from = to;
    }
}

// A limiter round the circle that keeps every sample within `ceiling` (a share of the loop's
// loudest sample) with a gain that never jumps: the gain each block of samples needs, the
// least of it over the blocks near by (looking ahead as much as back), a slow return
// towards 1, and a mean over half that span, which can only be at or under what each block
// needs. Blocks keep the gain small beside the loop.
void LimitRound(std::vector<float>& loop, double ceiling, double lookAhead, double release) {
    constexpr int kBlock = 32;
    constexpr int blocks = (kLoop + kBlock - 1) / kBlock;
    float loudest = 0;
    for (float s : loop)
        loudest = std::max(loudest, std::abs(s));
    const double limit = ceiling * loudest;
    std::vector<float> need(blocks, 1.0f);
    for (int i = 0; i < kLoop; ++i)
        if (const double a = std::abs(loop[i]); a > limit)
            need[i / kBlock] = std::min(need[i / kBlock], static_cast<float>(limit / a));
    const int span = std::max(2, static_cast<int>(lookAhead * kRate / kBlock));
    const auto at = [](int k) { return ((k % blocks) + blocks) % blocks; };
    // The least over +-(span + 1) blocks, then a slow return to 1 after it (twice round).
    std::vector<float> held(blocks);
    for (int k = 0; k < blocks; ++k) {
        float least = 1;
        for (int j = -span - 1; j <= span + 1; ++j)
            least = std::min(least, need[at(k + j)]);
        held[k] = least;
    }
    const float back = static_cast<float>(1 - std::exp(-kBlock / (release * kRate)));
    float gain = 1;
    for (int lap = 0; lap < 2; ++lap)
        for (int k = 0; k < blocks; ++k) {
            gain = std::min(held[k], gain + back * (1 - gain));
            if (lap == 1) held[k] = gain;
        }
    // The mean over +-span/2 blocks, then the gain ramped from block to block.
    const int half = span / 2;
    std::vector<float> smooth(blocks);
    double sum = 0;
    for (int j = -half; j <= half; ++j)
        sum += held[at(j)];
    for (int k = 0; k < blocks; ++k) {
        smooth[k] = static_cast<float>(sum / (2 * half + 1));
        sum += held[at(k + half + 1)] - held[at(k - half)];
    }
    for (int i = 0; i < kLoop; ++i) {
        const int k = i / kBlock;
        const float t = static_cast<float>(i % kBlock) / kBlock;
        loop[i] *= smooth[k] + (smooth[at(k + 1)] - smooth[k]) * t;
    }
}

// C major pentatonic, two octaves from C4.
constexpr int kScale[] = {60, 62, 64, 67, 69, 72, 74, 76, 79, 81, 84};

struct Chord {
    int bass;
    std::array<int, 4> pad;
    int arpeggioFrom; // index into kScale
};

// Eight bars of eight seconds: I, vi, ii, V twice, every note inside the pentatonic set.
constexpr Chord kChords[] = {
    {36, {48, 55, 62, 64}, 5}, {45, {52, 55, 60, 64}, 4}, {38, {50, 57, 60, 64}, 6},
    {43, {50, 55, 57, 62}, 3}, {36, {48, 55, 64, 67}, 5}, {45, {52, 57, 60, 67}, 4},
    {38, {50, 57, 62, 64}, 6}, {43, {50, 55, 60, 62}, 3},
};
constexpr double kBar = 8;
constexpr double kStep = 0.5;
constexpr int kRest = -99;
constexpr double kEcho = 0.75; // seconds between an arpeggio note and its echoes
constexpr float kEchoGains[3] = {1, 0.3f, 0.1f};
// Steps within a bar, relative to the chord's arpeggio note; rests leave room to breathe.
constexpr int kPattern[16] = {0, 2, 4, kRest, 3, 1, kRest, 2, 0, 2, 5, kRest, 4, 2, 1, kRest};
// The limiter's ceiling, as a share of the loop's loudest moment before it: 6 dB off the
// loudest plucks over a swelling chord, under 3 dB for four fifths of the loop.
constexpr double kLimit = 0.5;

} // namespace

engine::AudioClip MusicLoop::Synthesise() {
    std::vector<float> loop(kLoop, 0.0f);
    const Wavetable pad{1.0f, 0.18f, 0.05f};
    const Wavetable pluck{1.0f, 0.22f, 0.06f, 0.03f};
    const Wavetable bass{1.0f, 0.3f};
    WhiteNoise humanise(0x00c0ffeeu);

    for (int bar = 0; bar < 8; ++bar) {
        const Chord& chord = kChords[bar];
        const double at = bar * kBar;
        // Pads swell in before the bar and fade out after it, so chords cross over softly.
        for (int note : chord.pad)
            for (double detune : {0.9988, 1.0012})
                AddNote(loop, pad, at - 1.5, kBar + 3, MidiHz(note) * detune, 0.045f, 2.5, 0, 3.0);
        AddNote(loop, bass, at, kBar, MidiHz(chord.bass), 0.16f, 0.06, 2.5, 1.5);
        for (int step = 0; step < 16; ++step) {
            if (kPattern[step] == kRest) continue;
            const int index = std::clamp(chord.arpeggioFrom + kPattern[step], 0,
                                         static_cast<int>(std::size(kScale)) - 1);
            const float gain = 0.11f + 0.02f * humanise.Next();
            // With a soft echo, each repeat played as a note of its own: a buffer of the
            // arpeggio to echo would be another 11 MB while the loop is made.
            for (int repeat = 0; repeat < 3; ++repeat)
                AddNote(loop, pluck, at + step * kStep + repeat * kEcho, 1.8, MidiHz(kScale[index]),
                        gain * kEchoGains[repeat], 0.006, 0.5, 0.4);
        }
    }

    // The loop's loudest moments are held down, so the whole may be made louder without
    // clipping: a bed a phone's speaker carries at the volume the game plays it at. A slow
    // return (half a second) keeps the gain from pumping with the notes.
    LimitRound(loop, kLimit, 0.01, 0.5);

    // Start where the wave crosses zero (the quietest crossing of its first half second), so
    // the first and last samples are both near silence and the join is just two neighbouring
    // samples of one continuous wave.
    int start = 0;
    float best = 1e9f;
    for (int i = 1; i < kRate / 2; ++i)
        if (loop[i - 1] <= 0 && loop[i] > 0 && std::abs(loop[i - 1]) + loop[i] < best)
            best = std::abs(loop[i - 1]) + loop[i], start = i;
    std::rotate(loop.begin(), loop.begin() + start, loop.end());

    static_assert(kLoop == static_cast<int>(MusicLoop::kSeconds * kRate + 0.5));
    return Signal(std::move(loop)).ToClip("music", kPeak);
}

engine::AudioClipRef MusicLoop::Shared() {
    static const engine::AudioClipRef clip = [] {
        auto late = std::make_shared<engine::AudioClip>();
        late->name = "music";
        late->sampleRate = kRate;
        late->lateSampleCount = Signal::SampleCount(kSeconds);
        late->late = std::make_shared<engine::LateSamples>([] { return Synthesise().samples; });
        return late;
    }();
    return clip;
}

} // namespace content
