#pragma once

#include "engine/audio/LateSamples.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound: mono 16-bit samples at `sampleRate`; its length follows from them. A long one may
// be made late instead: `late` then makes the samples when first asked for, and
// `lateSampleCount` tells its length before they exist.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;
    std::shared_ptr<LateSamples> late;
    size_t lateSampleCount = 0;

    double Length() const {
        const size_t count = late ? lateSampleCount : samples.size();
        return sampleRate > 0 ? static_cast<double>(count) / sampleRate : 0;
    }
    // Starts making late samples; a clip with its samples at hand is always ready.
    void Prepare() const {
        if (late) late->Begin();
    }
    bool Ready() const { return !late || late->Ready(); }
    // Waits for late samples.
    const std::vector<int16_t>& Samples() const { return late ? late->Get() : samples; }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

} // namespace engine
