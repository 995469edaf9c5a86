#pragma once

#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/UiEventHandler.h"

namespace engine {

class Component;
class Graphic;
class Scene;
class SceneObject;

// Routes the first touch (the mouse on the desktop) and the wheel to the UI, once a frame in
// the input step, and keeps the selected object.
//
// A press goes to the nearest press handler above the top-most raycast-target graphic under
// the finger (canvases by layer and order, then hierarchy order: the last drawn is on top),
// its release to the same handler, and a click when the release lands on that handler
// again. Once the finger has moved past `dragThreshold`, the nearest drag handler above the
// press takes the movement, and a press handler other than it is released without a click,
// unless the work area owns the gesture (see TouchArbiter). A press on a press handler claims
// the gesture for the UI, and so does a drag it starts.
// The wheel goes to the wheel handler under the pointer. A press whose target is not the
// selected object (or is nothing selectable) clears the selection; handlers select
// themselves as they see fit.
class UiEventSystem {
public:
    // How far, in canvas units, a finger moves before a press becomes a drag.
    float dragThreshold = 10;

    void Step(Scene& scene);

    SceneObject* Selected() const { return selected_.Get(); }
    // Tells the old object's handlers they lost the selection, then the new one's that they
    // have it. A change asked for while one is being announced is ignored.
    void Select(SceneObject* object, const UiPointerEvent* event = nullptr);
    void SelectNothing() { Select(nullptr); }

    // The component that takes typed text (the text field being edited), or none.
    Component* TypingTarget() const { return typingTarget_.Get(); }
    void SetTypingTarget(Component* component) { typingTarget_ = component; }

    bool IsPressing() const { return pressing_; }
    bool IsDragging() const { return dragging_; }

    // The top-most raycast-target graphic under the screen point, or null.
    static Graphic* Raycast(const Scene& scene, Vector2 screenPoint);

private:
    void Press(Scene& scene, Vector2 position);
    void Move(Scene& scene, Vector2 position);
    void Release(Scene& scene, Vector2 position, bool mayClick);
    void Wheel(Scene& scene, Vector2 position, float notches);
    UiPointerEvent MakeEvent(const Scene& scene, Vector2 position, SceneObject* target) const;

    ObjectRef<SceneObject> selected_;
    ObjectRef<Component> typingTarget_;
    ObjectRef<Component> pressHandler_;
    ObjectRef<Component> dragHandler_;
    bool selecting_ = false;
    bool pressing_ = false;
    bool dragging_ = false;
    int touchId_ = 0;
    Vector2 pressPosition_;
    Vector2 lastPosition_;
};

} // namespace engine
