#include "content/sound/MusicLoop.h"
#include "content/sound/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The cues measured as a listener hears them: loudness by BS.1770 (K-weighted), so that a
// change to a cue is measured, not guessed.
namespace {

using content::SoundBank;

// A second-order filter section, run in place.
struct Biquad {
    double b0, b1, b2, a1, a2;
    void Run(std::vector<double>& x) const {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : x) {
            const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = v, y2 = y1, y1 = y;
            v = y;
        }
    }
};

// BS.1770's K-weighting at `rate`: its high shelf, then its high-pass, designed for the rate.
std::vector<double> KWeighted(const std::vector<int16_t>& samples, int rate) {
    constexpr double kPi = 3.141592653589793;
    std::vector<double> x(samples.size());
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = samples[i] / 32768.0;
    {
        const double gain = 3.999843853973347, f0 = 1681.974450955533, q = 0.7071752369554196;
        const double k = std::tan(kPi * f0 / rate), vh = std::pow(10, gain / 20);
        const double vb = std::pow(vh, 0.4996667741545416), a0 = 1 + k / q + k * k;
        Biquad{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
               (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0}
            .Run(x);
    }
    {
        const double f0 = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan(kPi * f0 / rate), a0 = 1 + k / q + k * k;
        Biquad{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0}.Run(x);
    }
    return x;
}

// The loudest 400 ms of a cue (its momentary loudness at most), in LUFS: a cue is shorter
// than a gating block, and is heard as loud as its loudest moment. A shorter cue counts as
// 400 ms with silence after it.
double MaxMomentaryLufs(const engine::AudioClip& clip) {
    const std::vector<double> x = KWeighted(clip.samples, clip.sampleRate);
    const size_t window = static_cast<size_t>(clip.sampleRate * 0.4);
    const size_t hop = static_cast<size_t>(clip.sampleRate * 0.01);
    double loudest = 0;
    for (size_t from = 0; from == 0 || from + window <= x.size(); from += hop) {
        double sum = 0;
        for (size_t i = from; i < std::min(x.size(), from + window); ++i)
            sum += x[i] * x[i];
        loudest = std::max(loudest, sum / static_cast<double>(window));
    }
    return -0.691 + 10 * std::log10(loudest);
}

// Integrated loudness by BS.1770, in LUFS: 400 ms blocks every 100 ms, gated at -70 LUFS and
// then at 10 LU under the mean of the blocks left.
double IntegratedLufs(const engine::AudioClip& clip, double gain) {
    const std::vector<double> x = KWeighted(clip.samples, clip.sampleRate);
    const size_t window = static_cast<size_t>(clip.sampleRate * 0.4);
    const size_t hop = window / 4;
    std::vector<double> blocks;
    for (size_t from = 0; from + window <= x.size(); from += hop) {
        double sum = 0;
        for (size_t i = from; i < from + window; ++i)
            sum += x[i] * x[i];
        blocks.push_back(sum / static_cast<double>(window) * gain * gain);
    }
    const auto lufs = [](double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); };
    const auto meanAbove = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double b : blocks)
            if (lufs(b) > gate) sum += b, ++count;
        return count ? sum / count : 0.0;
    };
    return lufs(meanAbove(lufs(meanAbove(-70)) - 10));
}

// The music as the game mixes it, at the volume its fade-in comes to (about 0.3): a bed under
// the cues that a phone's speaker still carries, some -21 LUFS with its loudest moments
// limited.
TEST(CueMixTest, TheMusicAsMixedIsABedUnderTheCues) {
    const engine::AudioClip music = content::MusicLoop::Synthesise();
    const double mixed = IntegratedLufs(music, 0.3);
    std::printf("music as mixed %.1f LUFS\n", mixed);
    EXPECT_GT(mixed, -22) << "lost under the cues";
    EXPECT_LT(mixed, -19) << "no longer a bed";
}

TEST(CueMixTest, TheSuccessChimeStandsWithinSixLuOfTheMedianCue) {
    const SoundBank bank = SoundBank::SynthesiseCues();
    const engine::AudioClipRef SoundBank::*cues[] = {
        &SoundBank::dragStart,    &SoundBank::dragEnd,         &SoundBank::dragFail,
        &SoundBank::mergeSuccess, &SoundBank::mergeFail,       &SoundBank::mergeHasDoneBefore,
        &SoundBank::buttonClick,  &SoundBank::giftClick,       &SoundBank::mainButton,
        &SoundBank::clearButton,  &SoundBank::backAndNoButton, &SoundBank::locked};
    std::vector<double> levels;
    std::map<std::string, double> byName;
    for (auto cue : cues) {
        const double lufs = MaxMomentaryLufs(*(bank.*cue));
        levels.push_back(lufs);
        byName[(bank.*cue)->name] = lufs;
        RecordProperty((bank.*cue)->name, std::to_string(lufs));
    }
    std::sort(levels.begin(), levels.end());
    const double median = (levels[levels.size() / 2 - 1] + levels[levels.size() / 2]) / 2;
    for (const auto& [name, lufs] : byName)
        std::printf("%-20s %6.1f LUFS\n", name.c_str(), lufs);
    EXPECT_LE(std::abs(byName["mergeSuccess"] - median), 6)
        << "the chime at " << byName["mergeSuccess"] << " LUFS, the median cue at " << median;
}

// The clear button's brush strokes are noise: what lies above 10 kHz is hiss, not brush.
TEST(CueMixTest, TheClearButtonsNoiseIsLowPassedNearEightKilohertz) {
    const SoundBank bank = SoundBank::SynthesiseCues();
    const engine::AudioClip& clear = *bank.clearButton;
    std::vector<double> all(clear.samples.begin(), clear.samples.end()), high = all;
    // Above 10 kHz: a second-order high-pass, twice.
    const double k = std::tan(3.141592653589793 * 10000 / clear.sampleRate), q = 0.7071067811865476;
    const double norm = 1 / (1 + k / q + k * k);
    const Biquad highPass{norm, -2 * norm, norm, 2 * (k * k - 1) * norm,
                          (1 - k / q + k * k) * norm};
    highPass.Run(high);
    highPass.Run(high);
    double total = 0, above = 0;
    for (size_t i = 0; i < all.size(); ++i)
        total += all[i] * all[i], above += high[i] * high[i];
    EXPECT_LT(10 * std::log10(above / total), -20) << "the share of the energy above 10 kHz, in dB";
}

} // namespace
