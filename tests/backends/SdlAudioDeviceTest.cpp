#include "backends/sdl/SdlAudioDevice.h"

#include "engine/util/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>

namespace {

engine::AudioClipRef Clip(const std::string& name, int sampleRate = 44100) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = sampleRate;
    clip->samples.assign(static_cast<size_t>(sampleRate), 1000); // one second
    return clip;
}

// SDL's dummy audio driver: a real mixer that plays into nothing, at the pace of real time.
class SdlAudioDeviceTest : public testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        log.AddListener(
            [this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
        device = std::make_unique<backends::SdlAudioDevice>([this] { return now; });
        ASSERT_TRUE(device->Open(log)) << (lines.empty() ? "" : lines[0]);
    }
    void TearDown() override {
        device.reset();
        ::unsetenv("SDL_AUDIODRIVER");
    }

    double now = 100;
    engine::Log log;
    std::vector<std::string> lines;
    std::unique_ptr<backends::SdlAudioDevice> device;
};

TEST_F(SdlAudioDeviceTest, ADelayedPlayStartsWhenItsTimeComes) {
    device->Play(1, Clip("merge"), 0.5, 1, false, true);
    EXPECT_FALSE(device->IsSounding(1));
    ASSERT_TRUE(device->NextStartIn());
    EXPECT_NEAR(*device->NextStartIn(), 0.5, 1e-9);
    now += 0.4;
    device->Update();
    EXPECT_FALSE(device->IsSounding(1));
    now += 0.1;
    device->Update();
    EXPECT_TRUE(device->IsSounding(1));
    EXPECT_FALSE(device->NextStartIn());
}

TEST_F(SdlAudioDeviceTest, AClipStillBeingMadeWaitsWithoutHoldingUpThePlayAndStartsOnceMade) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "music";
    clip->lateSampleCount = 44100;
    clip->late = std::make_shared<engine::LateSamples>([released] {
        released.wait();
        return std::vector<int16_t>(44100, 1000);
    });
    device->Play(1, clip, 0, 1, false, true); // returns while the samples are being made
    device->Update();
    EXPECT_FALSE(device->IsSounding(1));
    ASSERT_TRUE(device->NextStartIn());
    EXPECT_GT(*device->NextStartIn(), 0) << "no busy wait while the samples are made";
    release.set_value();
    while (!clip->Ready())
        std::this_thread::yield();
    device->Update();
    EXPECT_TRUE(device->IsSounding(1));
    EXPECT_FALSE(device->NextStartIn());
}

TEST_F(SdlAudioDeviceTest, PlayingAgainOrStoppingReplacesWhatWasPlayingOrWaiting) {
    device->Play(1, Clip("music"), 0, 0.3f, false, true);
    EXPECT_TRUE(device->IsSounding(1));
    device->Play(1, Clip("drag"), 0.2, 1, false, true); // the new play silences the old at once
    EXPECT_FALSE(device->IsSounding(1));
    device->Stop(1); // and a stop drops the waiting play
    now += 1;
    device->Update();
    EXPECT_FALSE(device->IsSounding(1));
}

// A cue cut off by the next on its source is not halted mid-wave, which clicks: it fades out
// over a few milliseconds on the channel the source leaves, which is handed on once silent.
TEST_F(SdlAudioDeviceTest, ACueCutOffByTheNextFadesOutOnItsOwnChannel) {
    device->Play(1, Clip("dragStart"), 0, 1, false, false);
    device->Play(1, Clip("dragEnd"), 0, 1, false, false);
    EXPECT_TRUE(device->IsSounding(1));
    ASSERT_EQ(device->ChannelCount(), 2) << "the cut-off cue fades on a channel of its own";
    // The mixer runs at the pace of real time; the fade lasts a few milliseconds of it.
    for (int i = 0; i < 100 && Mix_Playing(0); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(Mix_Playing(0)) << "faded out";
    EXPECT_TRUE(device->IsSounding(1)) << "the new cue plays on";
    device->Play(2, Clip("buttonClick"), 0, 1, false, false);
    EXPECT_EQ(device->ChannelCount(), 2) << "the faded channel is handed on";
}

TEST_F(SdlAudioDeviceTest, EachSourceHasItsChannelAndSilentChannelsAreHandedOn) {
    const auto clip = Clip("loop", 22050); // converted to the output's rate
    device->Play(1, clip, 0, 1, false, true);
    device->Play(2, clip, 0, 1, true, true);
    EXPECT_TRUE(device->IsSounding(1));
    EXPECT_TRUE(device->IsSounding(2));
    EXPECT_EQ(device->ChannelCount(), 2);
    device->Stop(1);
    device->Play(3, clip, 0, 1, false, true);
    EXPECT_EQ(device->ChannelCount(), 2) << "source 3 took the channel source 1 left";
    EXPECT_TRUE(device->IsSounding(2));
    EXPECT_TRUE(device->IsSounding(3));
}

TEST_F(SdlAudioDeviceTest, ClipsNoLongerHeldAreReleasedOnceSilent) {
    device->Play(1, Clip("old music"), 0, 1, false, true); // our only reference is dropped
    device->Play(2, Clip("old cue"), 0, 1, false, true);
    device->Stop(2);
    device->Play(3, Clip("new music"), 0, 1, false, true);
    EXPECT_EQ(device->LoadedClipCount(), 2) << "the sounding clip stays, the silent one went";
    EXPECT_TRUE(device->IsSounding(1));
}

// The clips are mono and the output is too: a clip at its rate plays from its own samples,
// with no copy of them (the music's is 5.6 MB); one at another rate plays converted.
TEST_F(SdlAudioDeviceTest, AClipTheOutputTakesAsItIsPlaysFromItsOwnSamples) {
    const auto music = Clip("music");
    const auto slow = Clip("slow", 22050);
    device->Play(1, music, 0, 1, false, true);
    device->Play(2, slow, 0, 1, false, true);
    ASSERT_TRUE(device->IsSounding(1) && device->IsSounding(2));
    const Mix_Chunk* own = Mix_GetChunk(0);
    EXPECT_EQ(own->abuf, reinterpret_cast<const Uint8*>(music->samples.data()));
    EXPECT_EQ(own->alen, music->samples.size() * sizeof(int16_t));
    const Mix_Chunk* converted = Mix_GetChunk(1);
    EXPECT_NE(converted->abuf, reinterpret_cast<const Uint8*>(slow->samples.data()));
    EXPECT_NEAR(converted->alen, 44100 * sizeof(int16_t), 64); // still one second
}

TEST_F(SdlAudioDeviceTest, DelaysWaitWhileTheApplicationIsAway) {
    device->Play(1, Clip("fail"), 0.5, 1, false, true);
    device->SetPaused(true);
    now += 10;
    device->Update();
    EXPECT_FALSE(device->IsSounding(1));
    device->SetPaused(false);
    EXPECT_NEAR(*device->NextStartIn(), 0.5, 1e-9);
    now += 0.5;
    device->Update();
    EXPECT_TRUE(device->IsSounding(1));
}

// The window opens the device after its first frame, when the game has already begun its
// music: what was played before starts once the device opens, its clip made only then.
TEST(SdlAudioDeviceOpeningTest, WhatIsPlayedBeforeTheDeviceOpensStartsOnceItOpens) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    double now = 100;
    engine::Log log;
    {
        backends::SdlAudioDevice device([&now] { return now; });
        std::atomic<bool> made = false;
        auto music = std::make_shared<engine::AudioClip>();
        music->name = "music";
        music->lateSampleCount = 44100;
        music->late = std::make_shared<engine::LateSamples>([&made] {
            made = true;
            return std::vector<int16_t>(44100, 1000);
        });
        device.Play(1, music, 0, 0, false, true);
        device.SetVolume(1, 0.3f, false); // the music's fade, begun before the device
        device.Play(2, Clip("gift"), 0.5, 1, false, false);
        device.Play(3, Clip("click"), 0, 1, false, false);
        device.Stop(3);
        device.SetPaused(true); // and away for a while
        now += 10;
        device.SetPaused(false);
        EXPECT_FALSE(device.NextStartIn()) << "nothing waits for a device that is not open";
        EXPECT_FALSE(made) << "nothing is made for a device that may never open";

        ASSERT_TRUE(device.Open(log));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!made && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(made) << "the device began making the music once it opened";
        music->Samples(); // made on its thread: wait for the end
        device.Update();
        EXPECT_TRUE(device.IsSounding(1)) << "the music plays";
        EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME * 3 / 10) << "at the volume its fade came to";
        EXPECT_FALSE(device.IsSounding(3)) << "what was stopped stays stopped";
        EXPECT_FALSE(device.IsSounding(2));
        now += 0.5; // a delay counts from its play, less the time away
        device.Update();
        EXPECT_TRUE(device.IsSounding(2));
    }
    ::unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudioDeviceSilentTest, WithoutAnAudioDeviceTheGameRunsSilentlyAfterOneLine) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::Log log;
    std::vector<std::string> lines;
    log.AddListener([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    {
        backends::SdlAudioDevice device;
        device.Play(3, Clip("music"), 0, 1, false, true); // waits for the device, then goes
        EXPECT_FALSE(device.Open(log));
        device.Update();
        device.Play(1, Clip("success"), 0, 1, false, false);
        device.Play(2, Clip("success"), 1, 1, false, false);
        device.SetVolume(1, 0.5f, true);
        device.Update();
        device.Stop(1);
        EXPECT_FALSE(device.IsSounding(1));
        EXPECT_FALSE(device.NextStartIn());
    }
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("no sound: ", 0), 0u) << lines[0];
}

// SDL's audio starts but no device opens (here the file output cannot be written): SDL stays
// started until the device goes, since stopping it waits for its watch for new devices, and
// that would hold up the first frame.
TEST(SdlAudioDeviceSilentTest, AfterADeviceFailsToOpenSdlAudioStopsWithTheDevice) {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", "/no-such-folder/sound.raw", 1);
    engine::Log log;
    {
        backends::SdlAudioDevice device;
        EXPECT_FALSE(device.Open(log));
        EXPECT_TRUE(SDL_WasInit(SDL_INIT_AUDIO));
        EXPECT_FALSE(device.Open(log)); // tried again, started no second time
    }
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
    ::unsetenv("SDL_DISKAUDIOFILE");
    ::unsetenv("SDL_AUDIODRIVER");
}

} // namespace
