#include "engine/input/TouchArbiter.h"

#include "engine/input/Input.h"

namespace engine {

void TouchArbiter::Step(const Input& input) {
    justPressed_ = input.TouchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Began;
    if (justPressed_) owner_.reset();
}

bool TouchArbiter::Claim(Claimant claimant) {
    if (!owner_) owner_ = claimant;
    return *owner_ == claimant;
}

} // namespace engine
