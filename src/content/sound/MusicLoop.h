#pragma once

#include "engine/audio/AudioClip.h"

namespace content {

// The calm background music: soft pads and a slow arpeggio in C major pentatonic over a
// bass, rendered round a circle so that its end runs on into its start without a seam.
class MusicLoop {
public:
    static constexpr double kSeconds = 64;
    // Its loudest moment, as a share of full scale. The game plays it at about 0.3 volume, so
    // it is made near full scale to stay a bed a phone's speaker carries, not silence under
    // the cues.
    static constexpr float kPeak = 0.95f;

    static engine::AudioClip Synthesise();
    // The loop for playing, one per process: its samples are synthesised on another thread
    // when a player first asks for them, so a start never waits for them and a silent run
    // (headless) never makes them.
    static engine::AudioClipRef Shared();
};

} // namespace content
