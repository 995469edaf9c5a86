#pragma once

#include "engine/audio/AudioDevice.h"

#include <string>
#include <vector>

namespace backends {

// The headless sound output: plays nothing and remembers every start, for tests.
class RecordingAudioDevice : public engine::AudioDevice {
public:
    struct Start {
        int sourceId;
        std::string clip;
        double delay;
        bool muted;
        bool loop;
        engine::AudioClipRef sound; // the clip itself; nothing here makes its samples
    };

    void Play(int sourceId, const engine::AudioClipRef& clip, double delay, float volume,
              bool muted, bool loop) override;
    void Stop(int) override {}
    void SetVolume(int, float, bool) override {}

    const std::vector<Start>& Starts() const { return starts_; }
    void Clear() { starts_.clear(); }

private:
    std::vector<Start> starts_;
};

} // namespace backends
