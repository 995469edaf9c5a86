#include "content/sound/SoundBank.h"

#include "content/sound/MusicLoop.h"
#include "content/sound/Signal.h"

#include <memory>
#include <string>

namespace content {

namespace {

engine::AudioClipRef Finish(const Signal& signal, const char* name, float peak) {
    return std::make_shared<const engine::AudioClip>(signal.ToClip(name, peak));
}

// A bell's partials are not whole multiples of its pitch; these give a small glass bell.
const std::vector<Partial> kBell = {{1, 1}, {2.76, 0.28}, {5.4, 0.08}};
const std::vector<Partial> kSoftBell = {{1, 1}, {2.0, 0.16}, {3.0, 0.05}};
const std::vector<Partial> kPluck = {{1, 1}, {2, 0.25}, {3, 0.08}};
// Odd harmonics give the dull buzz of a refused pair.
const std::vector<Partial> kBuzz = {{1, 1}, {3, 0.35}, {5, 0.18}, {7, 0.08}};

engine::AudioClipRef DragStart(WhiteNoise& noise) {
    Signal s(0.08);
    s.AddTone(0, 0.08, 900, 640, 1, {0.002, 0.018, 0.01}, kPluck);
    s.AddNoise(0, 0.012, 4000, 3000, 1.2, 0.5, {0.0005, 0.003, 0.004}, noise);
    return Finish(s, "dragStart", 0.55f);
}

engine::AudioClipRef DragEnd(WhiteNoise& noise) {
    Signal s(0.12);
    s.AddTone(0, 0.12, 190, 110, 1, {0.003, 0.035, 0.02});
    s.AddTone(0, 0.06, 430, 380, 0.35, {0.002, 0.015, 0.01});
    s.AddNoise(0, 0.03, 900, 500, 1.0, 0.6, {0.001, 0.008, 0.01}, noise);
    return Finish(s, "dragEnd", 0.6f);
}

engine::AudioClipRef DragFail(WhiteNoise& noise) {
    Signal s(0.22);
    s.AddNoise(0, 0.22, 3200, 350, 0.8, 1, {0.04, 0.09, 0.05}, noise);
    s.AddTone(0, 0.2, 620, 180, 0.3, {0.02, 0.08, 0.05});
    return Finish(s, "dragFail", 0.55f);
}

engine::AudioClipRef MergeSuccess(WhiteNoise& noise) {
    Signal s(0.9);
    // C6, E6, G6, C7: an arpeggio that rises and rings.
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int k = 0; k < 4; ++k)
        s.AddTone(k * 0.075, 0.9 - k * 0.075, notes[k], notes[k], k == 3 ? 1.0f : 0.8f,
                  {0.003, 0.28, 0.12}, kBell);
    s.AddTone(0, 0.9, 523.25, 523.25, 0.35, {0.01, 0.4, 0.2}, kSoftBell);
    s.AddNoise(0.2, 0.6, 7000, 9000, 0.5, 0.12, {0.05, 0.2, 0.2}, noise);
    return Finish(s, "mergeSuccess", 0.7f);
}

engine::AudioClipRef MergeFail(WhiteNoise& noise) {
    Signal s(0.3);
    s.AddTone(0, 0.3, 125, 92, 1, {0.004, 0.09, 0.06}, kBuzz);
    s.AddNoise(0, 0.06, 300, 150, 1.0, 0.8, {0.002, 0.02, 0.02}, noise);
    return Finish(s, "mergeFail", 0.6f);
}

engine::AudioClipRef MergeHasDoneBefore() {
    Signal s(0.42);
    s.AddTone(0, 0.42, 784.0, 784.0, 1, {0.004, 0.14, 0.08}, kSoftBell);
    s.AddTone(0.13, 0.29, 659.25, 659.25, 0.9f, {0.004, 0.14, 0.08}, kSoftBell);
    return Finish(s, "mergeHasDoneBefore", 0.55f);
}

engine::AudioClipRef ButtonClick(WhiteNoise& noise) {
    Signal s(0.05);
    s.AddTone(0, 0.05, 1500, 1300, 1, {0.001, 0.008, 0.01});
    s.AddNoise(0, 0.006, 5000, 4000, 1.2, 0.6, {0.0005, 0.002, 0.002}, noise);
    return Finish(s, "buttonClick", 0.5f);
}

engine::AudioClipRef GiftClick(WhiteNoise& noise) {
    Signal s(0.55);
    // C6 D6 E6 G6 A6 C7, climbing quickly.
    const double notes[] = {1046.5, 1174.7, 1318.5, 1568.0, 1760.0, 2093.0};
    for (int k = 0; k < 6; ++k)
        s.AddTone(k * 0.05, 0.55 - k * 0.05, notes[k], notes[k], 0.5f + 0.1f * k,
                  {0.002, 0.09, 0.08}, kBell);
    s.AddTone(0, 0.4, 700, 2400, 0.15, {0.05, 0, 0.15});
    s.AddNoise(0.05, 0.5, 5000, 10000, 0.4, 0.15, {0.1, 0.15, 0.2}, noise);
    return Finish(s, "giftClick", 0.65f);
}

engine::AudioClipRef MainButton(WhiteNoise& noise) {
    Signal s(0.25);
    s.AddNoise(0, 0.25, 450, 1600, 0.7, 1, {0.08, 0.07, 0.08}, noise);
    s.AddTone(0.015, 0.04, 950, 850, 0.3f, {0.001, 0.01, 0.01});
    return Finish(s, "mainButton", 0.5f);
}

engine::AudioClipRef ClearButton(WhiteNoise& noise) {
    Signal s(0.36);
    // Three strokes of a brush, each a little shorter and softer.
    for (int k = 0; k < 3; ++k)
        s.AddNoise(k * 0.1, 0.14, 2500 + 800 * k, 4200 + 600 * k, 0.9, 1 - 0.2f * k,
                   {0.035, 0.05, 0.05}, noise);
    return Finish(s, "clearButton", 0.5f);
}

engine::AudioClipRef BackAndNoButton(WhiteNoise& noise) {
    Signal s(0.07);
    s.AddTone(0, 0.07, 430, 300, 1, {0.001, 0.014, 0.015});
    s.AddTone(0, 0.07, 150, 120, 0.6, {0.002, 0.02, 0.015});
    s.AddNoise(0, 0.006, 2500, 2000, 1.2, 0.4, {0.0005, 0.002, 0.002}, noise);
    return Finish(s, "backAndNoButton", 0.55f);
}

// Quiet on purpose: it answers a press that does nothing, and must not sound like an error.
engine::AudioClipRef Locked(WhiteNoise& noise) {
    Signal s(0.16);
    for (int k = 0; k < 2; ++k) {
        s.AddTone(k * 0.08, 0.07, 260, 210, 1, {0.002, 0.018, 0.02});
        s.AddNoise(k * 0.08, 0.01, 1800, 1400, 1.0, 0.3, {0.0005, 0.003, 0.004}, noise);
    }
    return Finish(s, "locked", 0.3f);
}

} // namespace

SoundBank SoundBank::SynthesiseCues() {
    WhiteNoise noise(0x5eed1234u);
    SoundBank bank;
    bank.dragStart = DragStart(noise);
    bank.dragEnd = DragEnd(noise);
    bank.dragFail = DragFail(noise);
    bank.mergeSuccess = MergeSuccess(noise);
    bank.mergeFail = MergeFail(noise);
    bank.mergeHasDoneBefore = MergeHasDoneBefore();
    bank.buttonClick = ButtonClick(noise);
    bank.giftClick = GiftClick(noise);
    bank.mainButton = MainButton(noise);
    bank.clearButton = ClearButton(noise);
    bank.backAndNoButton = BackAndNoButton(noise);
    bank.locked = Locked(noise);
    return bank;
}

SoundBank SoundBank::Synthesise() {
    SoundBank bank = SynthesiseCues();
    bank.music = std::make_shared<const engine::AudioClip>(MusicLoop::Synthesise());
    return bank;
}

} // namespace content
