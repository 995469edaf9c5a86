#pragma once

#include "engine/audio/AudioClip.h"

namespace content {

// The calm background music: soft pads and a slow arpeggio in C major pentatonic over a
// bass, rendered round a circle so that its end runs on into its start without a seam.
class MusicLoop {
public:
    static constexpr double kSeconds = 64;
    // Its loudest moment, as a share of full scale: background, under the cues.
    static constexpr float kPeak = 0.35f;

    static engine::AudioClip Synthesise();
    // The loop for playing, one per process: its samples are synthesised on another thread
    // when a player first asks for them, so a start never waits for them and a silent run
    // (headless) never makes them.
    static engine::AudioClipRef Shared();
};

} // namespace content
