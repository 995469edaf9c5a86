#pragma once

#include "engine/audio/AudioDevice.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {
class Log;
}

namespace backends {

// Sound through SDL_mixer: each audio source plays on a mixer channel of its own (channels
// are handed on once their source falls silent), delayed plays and clips still being made
// wait in a queue that Update starts when due, and a source with loop set plays until stopped.
// What is played before the device is opened waits in the queue too, so the device may be
// opened after the first frame and lose nothing. Without an audio device it stays silent,
// drops what waited, and says so once in the log. It is used from the
// game's thread alone (the mixer's own thread only reads the samples it is given).
class SdlAudioDevice : public engine::AudioDevice {
public:
    using Clock = std::function<double()>; // seconds, steadily rising

    // `clock` times delayed plays; the default is the machine's steady clock.
    explicit SdlAudioDevice(Clock clock = {});
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the output and begins making what waits to be played; false (with one line in
    // `log`) when there is none.
    bool Open(engine::Log& log);
    // Where later warnings (a sound that cannot be played) go.
    void SetLog(engine::Log& log) { log_ = &log; }
    bool IsOpen() const { return open_; }

    void Play(int sourceId, const engine::AudioClipRef& clip, double delay, float volume,
              bool muted, bool loop) override;
    void Stop(int sourceId) override;
    void SetVolume(int sourceId, float volume, bool muted) override;

    // Starts the delayed plays that are due; the frame loop calls it every frame.
    void Update();
    // Seconds until the next delayed play is due; nothing when none waits.
    std::optional<double> NextStartIn() const;
    // Holds every sound while the application is in the background; delays wait with it.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    // Whether the source's channel is sounding now (not counting a delayed play).
    bool IsSounding(int sourceId) const;
    int ChannelCount() const { return static_cast<int>(channelOwners_.size()); }
    int LoadedClipCount() const { return static_cast<int>(chunks_.size()); }

private:
    struct Loaded {
        engine::AudioClipRef clip;       // kept, so its address stays a unique key
        std::vector<unsigned char> data; // the samples converted for the output, if need be
        Mix_Chunk* chunk = nullptr;
    };
    struct Pending {
        int sourceId;
        engine::AudioClipRef clip;
        double due;
        float volume;
        bool muted;
        bool loop;
    };

    static constexpr int kCutOffFadeMs = 6; // a sound cut off by the next on its source fades

    void Start(int sourceId, const engine::AudioClipRef& clip, float volume, bool muted, bool loop);
    // Drops the source's waiting plays and fades out what it sounds, on a channel it leaves.
    void CutOff(int sourceId);
    void Fail(); // no device: nothing will be heard
    int ChannelFor(int sourceId);
    Mix_Chunk* ChunkFor(const engine::AudioClipRef& clip);
    void ReleaseUnusedChunks();
    double Now() const { return clock_(); }

    Clock clock_;
    engine::Log* log_ = nullptr;
    bool started_ = false; // SDL's audio subsystem, by Open
    bool open_ = false;
    bool failed_ = false; // an open failed: plays are dropped, not kept for it
    bool paused_ = false;
    double pausedAt_ = 0;
    std::map<int, int> channels_;    // source id -> mixer channel
    std::vector<int> channelOwners_; // mixer channel -> source id, or -1
    std::vector<Pending> pending_;
    std::map<const engine::AudioClip*, std::unique_ptr<Loaded>> chunks_;
    int outputRate_ = 44100;
    unsigned short outputFormat_ = 0;
    int outputChannels_ = 1;
};

} // namespace backends
