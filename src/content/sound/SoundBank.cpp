#include "content/sound/SoundBank.h"

#include "content/sound/MusicLoop.h"
#include "content/sound/Signal.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

namespace content {

namespace {

engine::AudioClip Finish(const Signal& signal, const char* name, float peak) {
    return signal.ToClip(name, peak);
}

// A bell's partials are not whole multiples of its pitch; these give a small glass bell.
const std::vector<Partial> kBell = {{1, 1}, {2.76, 0.28}, {5.4, 0.08}};
const std::vector<Partial> kSoftBell = {{1, 1}, {2.0, 0.16}, {3.0, 0.05}};
const std::vector<Partial> kPluck = {{1, 1}, {2, 0.25}, {3, 0.08}};
// Odd harmonics give the dull buzz of a refused pair.
const std::vector<Partial> kBuzz = {{1, 1}, {3, 0.35}, {5, 0.18}, {7, 0.08}};

engine::AudioClip DragStart(double seconds, WhiteNoise& noise) {
    Signal s(seconds);
    s.AddTone(0, 0.08, 900, 640, 1, {0.002, 0.018, 0.01}, kPluck);
    s.AddNoise(0, 0.012, 4000, 3000, 1.2, 0.5, {0.0005, 0.003, 0.004}, noise);
    return Finish(s, "dragStart", 0.55f);
}

engine::AudioClip DragEnd(double seconds, WhiteNoise& noise) {
    Signal s(seconds);
    s.AddTone(0, 0.12, 190, 110, 1, {0.003, 0.035, 0.02});
    s.AddTone(0, 0.06, 430, 380, 0.35, {0.002, 0.015, 0.01});
    s.AddNoise(0, 0.03, 900, 500, 1.0, 0.6, {0.001, 0.008, 0.01}, noise);
    return Finish(s, "dragEnd", 0.6f);
}

engine::AudioClip DragFail(double seconds, WhiteNoise& noise) {
    Signal s(seconds);
    s.AddNoise(0, 0.22, 3200, 350, 0.8, 1, {0.04, 0.09, 0.05}, noise);
    s.AddTone(0, 0.2, 620, 180, 0.3, {0.02, 0.08, 0.05});
    return Finish(s, "dragFail", 0.55f);
}

engine::AudioClip MergeSuccess(double seconds, WhiteNoise& noise) {
    Signal s(seconds);
    // C6, E6, G6, C7: an arpeggio that rises and rings.
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int k = 0; k < 4; ++k)
        s.AddTone(k * 0.075, 0.9 - k * 0.075, notes[k], notes[k], k == 3 ? 1.0f : 0.8f,
                  {0.003, 0.28, 0.12}, kBell);
    s.AddTone(0, 0.9, 523.25, 523.25, 0.35, {0.01, 0.4, 0.2}, kSoftBell);
    s.AddNoise(0.2, 0.6, 7000, 9000, 0.5, 0.12, {0.05, 0.2, 0.2}, noise);
    // Some 4 LU over the median cue: it stands out as the reward without startling.
    return Finish(s, "mergeSuccess", 0.4f);
}

engine::AudioClip MergeFail(double seconds, WhiteNoise& noise) {
    Signal s(seconds);
    s.AddTone(0, 0.3, 125, 92, 1, {0.004, 0.09, 0.06}, kBuzz);
    s.AddNoise(0, 0.06, 300, 150, 1.0, 0.8, {0.002, 0.02, 0.02}, noise);
    return Finish(s, "mergeFail", 0.6f);
}

engine::AudioClip MergeHasDoneBefore(double seconds, WhiteNoise&) {
    Signal s(seconds);
    s.AddTone(0, 0.42, 784.0, 784.0, 1, {0.004, 0.14, 0.08}, kSoftBell);
    s.AddTone(0.13, 0.29, 659.25, 659.25, 0.9f, {0.004, 0.14, 0.08}, kSoftBell);
    return Finish(s, "mergeHasDoneBefore", 0.55f);
}

engine::AudioClip ButtonClick(double seconds, WhiteNoise& noise) {
    Signal s(seconds);
    s.AddTone(0, 0.05, 1500, 1300, 1, {0.001, 0.008, 0.01});
    s.AddNoise(0, 0.006, 5000, 4000, 1.2, 0.6, {0.0005, 0.002, 0.002}, noise);
    return Finish(s, "buttonClick", 0.5f);
}

engine::AudioClip GiftClick(double seconds, WhiteNoise& noise) {
    Signal s(seconds);
    // C6 D6 E6 G6 A6 C7, climbing quickly.
    const double notes[] = {1046.5, 1174.7, 1318.5, 1568.0, 1760.0, 2093.0};
    for (int k = 0; k < 6; ++k)
        s.AddTone(k * 0.05, 0.55 - k * 0.05, notes[k], notes[k], 0.5f + 0.1f * k,
                  {0.002, 0.09, 0.08}, kBell);
    s.AddTone(0, 0.4, 700, 2400, 0.15, {0.05, 0, 0.15});
    s.AddNoise(0.05, 0.5, 5000, 10000, 0.4, 0.15, {0.1, 0.15, 0.2}, noise);
    return Finish(s, "giftClick", 0.65f);
}

engine::AudioClip MainButton(double seconds, WhiteNoise& noise) {
    Signal s(seconds);
    s.AddNoise(0, 0.25, 450, 1600, 0.7, 1, {0.08, 0.07, 0.08}, noise);
    s.AddTone(0.015, 0.04, 950, 850, 0.3f, {0.001, 0.01, 0.01});
    return Finish(s, "mainButton", 0.5f);
}

engine::AudioClip ClearButton(double seconds, WhiteNoise& noise) {
    Signal s(seconds);
    // Three strokes of a brush, each a little shorter and softer.
    for (int k = 0; k < 3; ++k)
        s.AddNoise(k * 0.1, 0.14, 2500 + 800 * k, 4200 + 600 * k, 0.9, 1 - 0.2f * k,
                   {0.035, 0.05, 0.05}, noise);
    // A brush, not hiss: the noise's slopes reach far up, so it is cut above 8 kHz (fourth
    // order, as two passes).
    s.LowPass(8000);
    s.LowPass(8000);
    return Finish(s, "clearButton", 0.5f);
}

engine::AudioClip BackAndNoButton(double seconds, WhiteNoise& noise) {
    Signal s(seconds);
    s.AddTone(0, 0.07, 430, 300, 1, {0.001, 0.014, 0.015});
    s.AddTone(0, 0.07, 150, 120, 0.6, {0.002, 0.02, 0.015});
    s.AddNoise(0, 0.006, 2500, 2000, 1.2, 0.4, {0.0005, 0.002, 0.002}, noise);
    return Finish(s, "backAndNoButton", 0.55f);
}

// Quiet on purpose: it answers a press that does nothing, and must not sound like an error.
engine::AudioClip Locked(double seconds, WhiteNoise& noise) {
    Signal s(seconds);
    for (int k = 0; k < 2; ++k) {
        s.AddTone(k * 0.08, 0.07, 260, 210, 1, {0.002, 0.018, 0.02});
        s.AddNoise(k * 0.08, 0.01, 1800, 1400, 1.0, 0.3, {0.0005, 0.003, 0.004}, noise);
    }
    return Finish(s, "locked", 0.3f);
}

// Every cue: its place in the bank, its length and how it is made. Each draws its noise from
// a seed of its own, so that any one can be made alone, in any order, the same every time.
struct Recipe {
    engine::AudioClipRef SoundBank::*slot;
    const char* name;
    double seconds;
    engine::AudioClip (*make)(double seconds, WhiteNoise& noise);
};

const Recipe kRecipes[] = {
    {&SoundBank::dragStart, "dragStart", 0.08, DragStart},
    {&SoundBank::dragEnd, "dragEnd", 0.12, DragEnd},
    {&SoundBank::dragFail, "dragFail", 0.22, DragFail},
    {&SoundBank::mergeSuccess, "mergeSuccess", 0.9, MergeSuccess},
    {&SoundBank::mergeFail, "mergeFail", 0.3, MergeFail},
    {&SoundBank::mergeHasDoneBefore, "mergeHasDoneBefore", 0.42, MergeHasDoneBefore},
    {&SoundBank::buttonClick, "buttonClick", 0.05, ButtonClick},
    {&SoundBank::giftClick, "giftClick", 0.55, GiftClick},
    {&SoundBank::mainButton, "mainButton", 0.25, MainButton},
    {&SoundBank::clearButton, "clearButton", 0.36, ClearButton},
    {&SoundBank::backAndNoButton, "backAndNoButton", 0.07, BackAndNoButton},
    {&SoundBank::locked, "locked", 0.16, Locked},
};

engine::AudioClip Make(const Recipe& recipe, size_t index) {
    WhiteNoise noise(0x5eed1234u + 0x9e3779b9u * static_cast<uint32_t>(index));
    return recipe.make(recipe.seconds, noise);
}

} // namespace

SoundBank SoundBank::SynthesiseCues() {
    SoundBank bank;
    for (size_t i = 0; i < std::size(kRecipes); ++i)
        bank.*kRecipes[i].slot = std::make_shared<const engine::AudioClip>(Make(kRecipes[i], i));
    return bank;
}

const SoundBank& SoundBank::Shared() {
    static const SoundBank bank = [] {
        SoundBank late;
        for (size_t i = 0; i < std::size(kRecipes); ++i) {
            const Recipe& recipe = kRecipes[i];
            auto clip = std::make_shared<engine::AudioClip>();
            clip->name = recipe.name;
            clip->sampleRate = Signal::kRate;
            clip->lateSampleCount = Signal::SampleCount(recipe.seconds);
            clip->late = std::make_shared<engine::LateSamples>(
                [&recipe, i] { return Make(recipe, i).samples; });
            late.*recipe.slot = clip;
        }
        return late;
    }();
    return bank;
}

void SoundBank::Prepare() const {
    for (size_t i = 0; i < std::size(kRecipes); ++i)
        if (const engine::AudioClipRef& clip = this->*kRecipes[i].slot) clip->Prepare();
}

SoundBank SoundBank::Synthesise() {
    SoundBank bank = SynthesiseCues();
    bank.music = std::make_shared<const engine::AudioClip>(MusicLoop::Synthesise());
    return bank;
}

} // namespace content
