#pragma once

#include <cstdint>
#include <string_view>

namespace content {

// The small variations of a generated picture (angles, proportions, where a sparkle sits),
// drawn from a hash of the picture's key so that each item always looks the same and two
// items of the same look still differ a little. Draw one value per statement: C++ leaves the
// order of a call's arguments open, so two draws in one call differ between compilers.
class DetailRandom {
public:
    explicit DetailRandom(std::string_view key);

    // Uniform over [0, 1).
    float Next();
    // Uniform over [min, max).
    float Range(float min, float max) { return min + (max - min) * Next(); }
    // Uniform over [0, count).
    int Below(int count);

private:
    uint64_t state_;
};

} // namespace content
