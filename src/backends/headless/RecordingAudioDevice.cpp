#include "backends/headless/RecordingAudioDevice.h"

namespace backends {

void RecordingAudioDevice::Play(int sourceId, const engine::AudioClipRef& clip, double delay, float,
                                bool muted, bool loop) {
    starts_.push_back({sourceId, clip ? clip->name : std::string(), delay, muted, loop, clip});
}

} // namespace backends
