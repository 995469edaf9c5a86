#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/UiEventHandler.h"

namespace engine {

class SceneObject;

// Moves a content rectangle behind a viewport (give the viewport a RectMask to clip it):
// dragged by the finger, carried on by inertia that decelerates, pulled back by elastic ends
// when dragged past them, stepped by the mouse wheel. Disabling the component stops it and
// makes it ignore drags and the wheel. Positions are anchored positions of the content in
// its parent's space (usually the viewport).
class ScrollView : public Component, public UiEventHandler {
public:
    SceneObject* content = nullptr;
    SceneObject* viewport = nullptr; // null: its own object
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float speedKeptPerSecond = 0.135f; // the share of its speed inertia keeps over a second
    float bounceTime = 0.1f;           // about how long an elastic end takes to pull back
    float wheelStep = 40;              // canvas units per wheel notch

    // Raised with the normalised position whenever the content moved in a frame.
    Event<ScrollView, Vector2> moved;

    // 0 to 1 along each axis: x 0 shows the left end, y 1 shows the top. A content no larger
    // than the viewport answers 0 across and 1 down.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    // Ends the motion where the content is (an overstretched end still springs back).
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    SceneObject& Viewport() const;
    // The viewport and the content, in the content's parent space; a content smaller than
    // the viewport counts as the viewport's size, grown away from its pivot.
    Rect ViewBounds() const;
    Rect ContentBounds() const;

    bool TakesDrags() const override { return true; }
    bool TakesWheel() const override { return true; }
    void OnDragStart(const UiPointerEvent& event) override;
    void OnDragMove(const UiPointerEvent& event) override;
    void OnDragEnd(const UiPointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void RequireLinks(RequiredLinks& links) const override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    // How far the content must move so its ends cover the viewport, were it moved by `delta`.
    Vector2 EndOffset(Vector2 delta) const;
    void SetNormalized(int axis, float position);
    void MoveContentTo(Vector2 position);
    bool LocalPointer(Vector2 screen, Vector2& local) const;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previous_;
    bool hasPrevious_ = false;
};

} // namespace engine
