#include "engine/ui/UiEventSystem.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArbiter.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Graphic.h"
#include "engine/ui/rect_utility.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

namespace {

bool Live(const Component* component) { return component && component->IsActiveAndEnabled(); }

UiEventHandler* HandlerOf(const ObjectRef<Component>& ref) {
    Component* component = ref.Get();
    return Live(component) ? dynamic_cast<UiEventHandler*>(component) : nullptr;
}

// The nearest live handler from `object` up through its parents that passes `takes`.
Component* Nearest(SceneObject* object, const std::function<bool(const UiEventHandler&)>& takes) {
    for (SceneObject* o = object; o; o = o->Parent())
        for (const auto& c : o->Components()) {
            auto* handler = dynamic_cast<UiEventHandler*>(c.get());
            if (handler && Live(c.get()) && takes(*handler)) return c.get();
        }
    return nullptr;
}

bool TakesPresses(const UiEventHandler& h) { return h.TakesPresses(); }
bool TakesDrags(const UiEventHandler& h) { return h.TakesDrags(); }
bool TakesWheel(const UiEventHandler& h) { return h.TakesWheel(); }
bool Selectable(const UiEventHandler& h) { return h.IsSelectable(); }

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

Graphic* UiEventSystem::Raycast(const Scene& scene, Vector2 screenPoint) {
    const Vector2 point = scene.camera.ScreenToWorld(screenPoint);
    struct Root {
        DrawRank rank;
        const SceneObject* object;
    };
    // Only subtrees holding a graphic or a canvas are searched, so the work objects, which
    // hold neither, cost nothing however many there are.
    std::vector<Root> roots;
    int index = 0;
    const auto findRoots = [&](const auto& self, const SceneObject& o) -> void {
        if (!o.ActiveSelf() || o.CanvasPartsBelow() == 0) return;
        ++index;
        if (auto* canvas = o.Holds(Component::Role::Canvas) ? o.GetComponent<Canvas>() : nullptr;
            canvas && canvas->Enabled())
            roots.push_back(
                {{scene.sortingLayers.IndexOf(canvas->sortingLayer), canvas->sortingOrder, index},
                 &o});
        for (const SceneObject* child : o.Children())
            self(self, *child);
    };
    for (const SceneObject* root : scene.Roots())
        findRoots(findRoots, *root);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Root& a, const Root& b) { return a.rank < b.rank; });

    // The last hit in drawing order is the one on top. An object's rectangle is worked out
    // only when it is a target or a mask: most objects are neither.
    Graphic* top = nullptr;
    const auto walk = [&](const auto& self, const SceneObject& o, const SceneObject& root) -> void {
        if (!o.ActiveSelf() || o.CanvasPartsBelow() == 0) return;
        Graphic* target = nullptr;
        const Canvas* canvas = nullptr;
        const RectMask* mask = nullptr;
        for (const auto& c : o.Components()) {
            if (auto* g = dynamic_cast<Graphic*>(c.get())) {
                if (g->Enabled() && g->raycastTarget) target = g;
            } else if (auto* own = dynamic_cast<const Canvas*>(c.get())) {
                if (!canvas) canvas = own;
            } else if (auto* cut = dynamic_cast<const RectMask*>(c.get())) {
                if (!mask) mask = cut;
            }
        }
        // Drawn, and searched, as its own root.
        if (&o != &root && canvas && canvas->Enabled()) return;
        const bool masks = mask && mask->Enabled();
        if (target || masks) {
            const bool inside = o.WorldRect().Contains(point);
            if (target && inside) top = target;
            if (masks && !inside) return;
        }
        for (const SceneObject* child : o.Children())
            self(self, *child, root);
    };
    for (const Root& root : roots)
        walk(walk, *root.object, *root.object);
    return top;
}

UiPointerEvent UiEventSystem::MakeEvent(const Scene& scene, Vector2 position,
                                        SceneObject* target) const {
    UiPointerEvent event;
    event.position = position;
    event.pressPosition = pressPosition_;
    event.delta = position - lastPosition_;
    event.target = target;
    event.time = scene.time.sinceStart;
    return event;
}

void UiEventSystem::Step(Scene& scene) {
    const Input& input = scene.input;
    if (input.WheelDelta() != 0) Wheel(scene, input.PointerPosition(), input.WheelDelta());

    // Only the first touch presses; once pressing, that finger is followed by its id.
    const Touch* touch = nullptr;
    if (!pressing_) {
        if (input.TouchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Began)
            touch = &input.GetTouch(0);
    } else {
        for (const Touch& t : input.Touches())
            if (t.id == touchId_) touch = &t;
    }
    if (!touch) {
        if (pressing_) Release(scene, lastPosition_, false); // the touch vanished
        return;
    }
    switch (touch->phase) {
    case TouchPhase::Began:
        if (!pressing_) {
            touchId_ = touch->id;
            Press(scene, touch->position);
        }
        break;
    case TouchPhase::Moved: Move(scene, touch->position); break;
    case TouchPhase::Stationary: break;
    case TouchPhase::Ended: Release(scene, touch->position, true); break;
    case TouchPhase::Cancelled: Release(scene, touch->position, false); break;
    }
}

void UiEventSystem::Press(Scene& scene, Vector2 position) {
    pressing_ = true;
    dragging_ = false;
    pressPosition_ = lastPosition_ = position;
    Graphic* hit = Raycast(scene, position);
    SceneObject* target = hit ? &hit->Object() : nullptr;
    const UiPointerEvent event = MakeEvent(scene, position, target);

    Component* selectable = Nearest(target, Selectable);
    if (!selectable || &selectable->Object() != selected_.Get()) Select(nullptr, &event);

    pressHandler_ = Nearest(target, TakesPresses);
    dragHandler_ = Nearest(target, TakesDrags);
    // A button or a field under the finger takes the gesture from the work area beneath.
    if (pressHandler_.Get()) scene.touches.Claim(TouchArbiter::Claimant::Ui);
    if (UiEventHandler* handler = HandlerOf(pressHandler_)) handler->OnPress(event);
}

void UiEventSystem::Move(Scene& scene, Vector2 position) {
    if (!pressing_) return;
    const UiPointerEvent event = MakeEvent(scene, position, nullptr);
    lastPosition_ = position;
    UiEventHandler* drag = HandlerOf(dragHandler_);
    if (!dragging_ && drag &&
        Distance(position, pressPosition_) >= dragThreshold * CanvasScaleFactor(scene.camera) &&
        scene.touches.Owner() != TouchArbiter::Claimant::WorkArea) {
        scene.touches.Claim(TouchArbiter::Claimant::Ui);
        dragging_ = true;
        if (pressHandler_.Get() != dragHandler_.Get()) {
            if (UiEventHandler* press = HandlerOf(pressHandler_)) press->OnRelease(event);
            pressHandler_.Reset();
        }
        drag->OnDragStart(event);
    }
    if (dragging_ && (drag = HandlerOf(dragHandler_))) drag->OnDragMove(event);
}

void UiEventSystem::Release(Scene& scene, Vector2 position, bool mayClick) {
    Graphic* hit = mayClick ? Raycast(scene, position) : nullptr;
    SceneObject* target = hit ? &hit->Object() : nullptr;
    const UiPointerEvent event = MakeEvent(scene, position, target);
    pressing_ = false;
    lastPosition_ = position;
    if (dragging_)
        if (UiEventHandler* drag = HandlerOf(dragHandler_)) drag->OnDragEnd(event);
    dragging_ = false;
    if (UiEventHandler* press = HandlerOf(pressHandler_)) {
        press->OnRelease(event);
        // The release may have changed things; the handler must still be there to click.
        if (mayClick && Nearest(target, TakesPresses) == pressHandler_.Get() &&
            (press = HandlerOf(pressHandler_)))
            press->OnClick(event);
    }
    pressHandler_.Reset();
    dragHandler_.Reset();
}

void UiEventSystem::Wheel(Scene& scene, Vector2 position, float notches) {
    Graphic* hit = Raycast(scene, position);
    if (!hit) return;
    if (auto* handler = dynamic_cast<UiEventHandler*>(Nearest(&hit->Object(), TakesWheel)))
        handler->OnWheel(notches);
}

void UiEventSystem::Select(SceneObject* object, const UiPointerEvent* event) {
    if (selecting_ || selected_.Get() == object) return;
    selecting_ = true;
    const ObjectRef<SceneObject> old = selected_;
    selected_ = object;
    auto tell = [event](SceneObject* o, bool selected) {
        if (!o) return;
        std::vector<ObjectRef<Component>> handlers;
        for (const auto& c : o->Components())
            if (dynamic_cast<UiEventHandler*>(c.get())) handlers.emplace_back(c.get());
        for (const auto& ref : handlers)
            if (UiEventHandler* handler = HandlerOf(ref))
                selected ? handler->OnSelected(event) : handler->OnDeselected(event);
    };
    tell(old.Get(), false);
    tell(selected_.Get(), true);
    selecting_ = false;
}

} // namespace engine
