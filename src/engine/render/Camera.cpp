#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {

void Camera::SetScreen(int width, int height) {
    screen_ = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
    Fit();
}

void Camera::SetSafeArea(int top, int bottom) {
    safeTop_ = static_cast<float>(std::max(0, top));
    safeBottom_ = static_cast<float>(std::max(0, bottom));
    Fit();
}

void Camera::Fit() {
    // Insets that would leave less than half the screen are ignored rather than squeezing
    // the game into a strip.
    const bool fits = safeTop_ + safeBottom_ < screen_.y / 2;
    const float top = fits ? safeTop_ : 0;
    const float free = screen_.y - (fits ? safeTop_ + safeBottom_ : 0);
    const float aspect = std::clamp(screen_.x / free, kNarrowestAspect, kWidestAspect);
    // The largest rectangle of that aspect that fits the free part of the screen, centred.
    float w = screen_.x, h = screen_.x / aspect;
    if (h > free) {
        h = free;
        w = h * aspect;
    }
    viewport_ = {(screen_.x - w) / 2, top + (free - h) / 2, w, h};
    scale_ = w / kReferenceSize.x;
    canvas_ = {kReferenceSize.x, h / scale_};
}

Vector2 Camera::ScreenToWorld(Vector2 screen) const {
    return {(screen.x - viewport_.x - viewport_.width / 2) / scale_,
            (viewport_.y + viewport_.height / 2 - screen.y) / scale_};
}

Vector2 Camera::WorldToScreen(Vector2 world) const {
    return {viewport_.x + viewport_.width / 2 + world.x * scale_,
            viewport_.y + viewport_.height / 2 - world.y * scale_};
}

} // namespace engine
