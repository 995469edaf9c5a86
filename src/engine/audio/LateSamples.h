#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <vector>

namespace engine {

// The samples of a long synthesised sound, made on a thread of their own once something asks
// for them: a run that never plays the sound never pays for it, and one that does need not
// hold up a frame while it is made. Used from the main thread; only the making runs apart.
class LateSamples {
public:
    using Maker = std::function<std::vector<int16_t>()>;

    explicit LateSamples(Maker make) : make_(std::move(make)) {}
    // Waits for a making that has begun, so the maker never outlives what it reads.
    ~LateSamples();
    LateSamples(const LateSamples&) = delete;
    LateSamples& operator=(const LateSamples&) = delete;

    // Starts the making, the first time only.
    void Begin();
    // Made and ready to read without waiting.
    bool Ready() const;
    // The samples; begins and waits for the making when needed.
    const std::vector<int16_t>& Get();

private:
    Maker make_;
    std::shared_future<std::vector<int16_t>> made_;
};

} // namespace engine
