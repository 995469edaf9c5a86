#pragma once

#include "engine/audio/AudioClip.h"

namespace content {

// The game's sounds, synthesised instead of shipped as files: the eleven short cues of the
// sound manager and the background music. Every run makes the very same samples.
struct SoundBank {
    engine::AudioClipRef dragStart;          // soft pluck as a touch picks an item up
    engine::AudioClipRef dragEnd;            // gentle thunk as it is put down
    engine::AudioClipRef dragFail;           // falling whoosh when a drop goes nowhere
    engine::AudioClipRef mergeSuccess;       // bright rising chime for a new mineral
    engine::AudioClipRef mergeFail;          // dull buzzing thud for a pair without a recipe
    engine::AudioClipRef mergeHasDoneBefore; // two soft bell notes for a known mineral
    engine::AudioClipRef buttonClick;
    engine::AudioClipRef giftClick;       // sparkling rise
    engine::AudioClipRef mainButton;      // soft whoosh and click of a side panel
    engine::AudioClipRef clearButton;     // brush strokes
    engine::AudioClipRef backAndNoButton; // low click
    engine::AudioClipRef locked;          // two muted taps: a press on something still locked
    engine::AudioClipRef music;           // the calm loop, null until synthesised

    // The cues, made now; a few milliseconds of work in all.
    static SoundBank SynthesiseCues();
    // The cues for playing, one bank per process: each is made on a thread of its own when
    // first played or prepared, so a start makes none and a silent (headless) run never does.
    static const SoundBank& Shared();
    // Begins making every cue not yet made, so that none waits when first played.
    void Prepare() const;
    // The cues and the music loop (the loop takes most of the time).
    static SoundBank Synthesise();
};

} // namespace content
