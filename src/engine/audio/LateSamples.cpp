#include "engine/audio/LateSamples.h"

#include <chrono>

namespace engine {

LateSamples::~LateSamples() {
    if (made_.valid()) made_.wait();
}

void LateSamples::Begin() {
    if (!made_.valid()) made_ = std::async(std::launch::async, make_).share();
}

bool LateSamples::Ready() const {
    return made_.valid() && made_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const std::vector<int16_t>& LateSamples::Get() {
    Begin();
    return made_.get();
}

} // namespace engine
