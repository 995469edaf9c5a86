#include "content/sound/SoundBank.h"
#include "content/sound/MusicLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

namespace {

using content::SoundBank;
using engine::AudioClip;
using engine::AudioClipRef;

int Peak(const AudioClip& clip) {
    int peak = 0;
    for (int16_t s : clip.samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

double Rms(const AudioClip& clip, size_t from, size_t to) {
    double sum = 0;
    to = std::min(to, clip.samples.size());
    for (size_t i = from; i < to; ++i)
        sum += static_cast<double>(clip.samples[i]) * clip.samples[i];
    return to > from ? std::sqrt(sum / (to - from)) : 0;
}

// Sign changes per second over a stretch: rises with the pitch or the noise band.
double Crossings(const AudioClip& clip, size_t from, size_t to) {
    int count = 0;
    for (size_t i = from + 1; i < to; ++i)
        count += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0);
    return count * 44100.0 / (to - from);
}

const SoundBank& Cues() {
    static const SoundBank bank = SoundBank::SynthesiseCues();
    return bank;
}

struct Cue {
    const char* name;
    AudioClipRef SoundBank::*clip;
    double minSeconds, maxSeconds;
};

const Cue kCues[] = {
    {"dragStart", &SoundBank::dragStart, 0.05, 0.12},
    {"dragEnd", &SoundBank::dragEnd, 0.08, 0.18},
    {"dragFail", &SoundBank::dragFail, 0.15, 0.3},
    {"mergeSuccess", &SoundBank::mergeSuccess, 0.7, 1.1},
    {"mergeFail", &SoundBank::mergeFail, 0.2, 0.4},
    {"mergeHasDoneBefore", &SoundBank::mergeHasDoneBefore, 0.3, 0.5},
    {"buttonClick", &SoundBank::buttonClick, 0.02, 0.1},
    {"giftClick", &SoundBank::giftClick, 0.3, 0.8},
    {"mainButton", &SoundBank::mainButton, 0.15, 0.4},
    {"clearButton", &SoundBank::clearButton, 0.25, 0.5},
    {"backAndNoButton", &SoundBank::backAndNoButton, 0.04, 0.12},
    {"locked", &SoundBank::locked, 0.1, 0.25},
};

TEST(SoundBankTest, EveryCueHasItsLengthAndNeverClips) {
    std::set<std::string> names;
    for (const Cue& cue : kCues) {
        const AudioClipRef& clip = Cues().*cue.clip;
        ASSERT_TRUE(clip) << cue.name;
        EXPECT_EQ(clip->name, cue.name);
        EXPECT_TRUE(names.insert(clip->name).second);
        EXPECT_EQ(clip->sampleRate, 44100) << cue.name;
        EXPECT_GE(clip->Length(), cue.minSeconds) << cue.name;
        EXPECT_LE(clip->Length(), cue.maxSeconds) << cue.name;
        const int peak = Peak(*clip);
        EXPECT_LT(peak, 32000) << cue.name << " clips";
        EXPECT_GT(peak, 8000) << cue.name << " is too quiet";
        // Starting or stopping away from zero is heard as a click.
        EXPECT_LT(std::abs(clip->samples.front()), 300) << cue.name;
        EXPECT_LT(std::abs(clip->samples.back()), 300) << cue.name;
    }
    EXPECT_EQ(Cues().music, nullptr);
}

TEST(SoundBankTest, SweepsRunTheWayTheyShould) {
    const struct {
        const char* name;
        const AudioClip& clip;
        bool rising;
    } cases[] = {{"dragFail", *Cues().dragFail, false},
                 {"giftClick", *Cues().giftClick, true},
                 {"mainButton", *Cues().mainButton, true}};
    for (const auto& c : cases) {
        const size_t n = c.clip.samples.size();
        const double early = Crossings(c.clip, n / 10, n * 4 / 10);
        const double late = Crossings(c.clip, n * 6 / 10, n * 9 / 10);
        EXPECT_EQ(late > early, c.rising) << c.name << ": " << early << " then " << late;
    }
}

TEST(SoundBankTest, SynthesisIsTheSameEveryRun) {
    const SoundBank again = SoundBank::SynthesiseCues();
    for (const Cue& cue : kCues)
        EXPECT_EQ((again.*cue.clip)->samples, (Cues().*cue.clip)->samples) << cue.name;
}

TEST(SoundBankTest, TheSharedCuesAreMadeOnlyWhenAskedForAndAreTheSameCues) {
    const SoundBank& shared = SoundBank::Shared();
    EXPECT_EQ(&shared, &SoundBank::Shared()) << "one per process";
    for (const Cue& cue : kCues)
        EXPECT_FALSE((shared.*cue.clip)->Ready()) << cue.name << ": nothing has asked for it";
    shared.Prepare();
    for (const Cue& cue : kCues) {
        const AudioClip& late = *(shared.*cue.clip);
        const AudioClip& made = *(Cues().*cue.clip);
        EXPECT_EQ(late.name, made.name);
        EXPECT_EQ(late.Length(), made.Length()) << cue.name << ": known before it is made";
        EXPECT_EQ(late.Samples(), made.samples) << cue.name;
    }
    EXPECT_EQ(shared.music, nullptr);
}

TEST(MusicLoopTest, TheSharedLoopIsMadeOnlyWhenAskedForAndIsTheSameLoop) {
    const engine::AudioClipRef shared = content::MusicLoop::Shared();
    EXPECT_EQ(shared, content::MusicLoop::Shared()) << "one per process";
    EXPECT_FALSE(shared->Ready()) << "nothing has asked for the samples yet";
    const AudioClip made = content::MusicLoop::Synthesise();
    EXPECT_EQ(shared->Length(), made.Length()) << "known before the samples are made";
    EXPECT_EQ(shared->name, made.name);
    EXPECT_EQ(shared->Samples(), made.samples);
}

TEST(MusicLoopTest, IsLongSoftAndJoinsWithoutAClick) {
    const AudioClip music = content::MusicLoop::Synthesise();
    ASSERT_GE(music.Length(), 60.0);
    const int peak = Peak(music);
    EXPECT_LT(peak, 32000) << "clips"; // it sits under the cues by the volume it is played at
    EXPECT_GT(peak, 32767 / 2);
    // The join from the last sample back to the first is no bigger than an ordinary step.
    int largestStep = 0;
    for (size_t i = 1; i < music.samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(music.samples[i] - music.samples[i - 1]));
    const int seam = std::abs(music.samples.front() - music.samples.back());
    EXPECT_LT(std::abs(music.samples.front()), 200);
    EXPECT_LT(std::abs(music.samples.back()), 200);
    EXPECT_LE(seam, largestStep / 4);
    // No fade to silence at either end: the loop plays on through its join.
    const size_t half = 22050, n = music.samples.size();
    const double whole = Rms(music, 0, n);
    EXPECT_GT(Rms(music, 0, half), whole / 3);
    EXPECT_GT(Rms(music, n - half, n), whole / 3);
}

} // namespace
