#pragma once

#include "engine/core/Math.h"

namespace engine {

// The one orthographic camera. World units are canvas units with the origin at the screen's
// centre and y upwards. The canvas keeps its reference width and takes the height of the
// screen's aspect, within the portrait range the layout is made for (9:16 to 9:21); screens
// outside that range are letterboxed. On a phone the status bar, a notch and the gesture bar
// cover the screen's top and bottom: the canvas lies in what they leave.
class Camera {
public:
    static constexpr Vector2 kReferenceSize{720, 1280};
    static constexpr float kWidestAspect = 9.0f / 16.0f; // width / height
    static constexpr float kNarrowestAspect = 9.0f / 21.0f;

    Camera() { SetScreen(720, 1280); }
    void SetScreen(int width, int height);
    // Pixels at the top and bottom that the canvas keeps clear of (none by default).
    void SetSafeArea(int top, int bottom);

    Vector2 ScreenSize() const { return screen_; }
    // The part of the screen the game draws to, in pixels from the top-left.
    Rect Viewport() const { return viewport_; }
    // The canvas size in world units.
    Vector2 CanvasSize() const { return canvas_; }
    // Pixels per world unit.
    float Scale() const { return scale_; }

    Vector2 ScreenToWorld(Vector2 screen) const;
    Vector2 WorldToScreen(Vector2 world) const;

private:
    void Fit();

    Vector2 screen_;
    float safeTop_ = 0;
    float safeBottom_ = 0;
    Rect viewport_;
    Vector2 canvas_;
    float scale_ = 1;
};

} // namespace engine
