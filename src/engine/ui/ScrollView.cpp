#include "engine/ui/ScrollView.h"

#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/rect_utility.h"

#include <cmath>

namespace engine {

namespace {

float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// A drag past an end moves the content less and less, never beyond the viewport's size.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    const float pulled = (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize;
    return overStretch < 0 ? -pulled : pulled;
}

// A critically damped spring towards `target`, as smooth as the time it is given.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    if ((target - current > 0) == (result > target)) { // never overshoot
        result = target;
        speed = 0;
    }
    return result;
}

} // namespace

void ScrollView::RequireLinks(RequiredLinks& links) const {
    links.Need("content", content && content->Parent()); // inside its viewport
}

SceneObject& ScrollView::Viewport() const { return viewport ? *viewport : Object(); }

Rect ScrollView::ViewBounds() const {
    return WorldToLocalRect(*content->Parent(), Viewport().WorldRect());
}

Rect ScrollView::ContentBounds() const {
    Rect bounds = WorldToLocalRect(*content->Parent(), content->WorldRect());
    const Rect view = ViewBounds();
    const Vector2 pivot = content->HasRect() ? content->RectOrNull()->pivot : Vector2{0.5f, 0.5f};
    if (bounds.width < view.width) {
        bounds.x -= (view.width - bounds.width) * pivot.x;
        bounds.width = view.width;
    }
    if (bounds.height < view.height) {
        bounds.y -= (view.height - bounds.height) * pivot.y;
        bounds.height = view.height;
    }
    return bounds;
}

Vector2 ScrollView::EndOffset(Vector2 delta) const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    Vector2 offset;
    if (horizontal) {
        const float minOffset = view.x - (bounds.x + delta.x);
        const float maxOffset = view.Right() - (bounds.Right() + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        const float minOffset = view.y - (bounds.y + delta.y);
        const float maxOffset = view.Top() - (bounds.Top() + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

Vector2 ScrollView::NormalizedPosition() const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    Vector2 position{0, 1};
    if (bounds.width > view.width) position.x = (view.x - bounds.x) / (bounds.width - view.width);
    if (bounds.height > view.height)
        position.y = (view.y - bounds.y) / (bounds.height - view.height);
    return position;
}

void ScrollView::SetNormalized(int axis, float position) {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float viewMin = axis == 0 ? view.x : view.y;
    const float contentMin = axis == 0 ? bounds.x : bounds.y;
    const float hidden = axis == 0 ? bounds.width - view.width : bounds.height - view.height;
    const float move = viewMin - position * hidden - contentMin;
    if (std::abs(move) <= 0.01f) return;
    Vector2 anchored = content->AnchoredPosition();
    SetAxis(anchored, axis, Axis(anchored, axis) + move);
    content->SetAnchoredPosition(anchored);
    SetAxis(velocity_, axis, 0);
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

void ScrollView::SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }

void ScrollView::SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

void ScrollView::MoveContentTo(Vector2 position) {
    Vector2 anchored = content->AnchoredPosition();
    if (horizontal) anchored.x = position.x;
    if (vertical) anchored.y = position.y;
    content->SetAnchoredPosition(anchored);
}

bool ScrollView::LocalPointer(Vector2 screen, Vector2& local) const {
    const auto point = ScreenToLocalPoint(*content->Parent(), screen, GetScene().camera);
    if (point) local = *point;
    return point.has_value();
}

void ScrollView::OnDragStart(const UiPointerEvent& event) {
    if (!content || !LocalPointer(event.position, pointerStart_)) return;
    contentStart_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollView::OnDragMove(const UiPointerEvent& event) {
    Vector2 pointer;
    if (!dragging_ || !LocalPointer(event.position, pointer)) return;
    Vector2 position = contentStart_ + (pointer - pointerStart_);
    const Vector2 offset = EndOffset(position - content->AnchoredPosition());
    position = position + offset;
    const Rect view = ViewBounds();
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    MoveContentTo(position);
}

void ScrollView::OnDragEnd(const UiPointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(float notches) {
    if (!content || dragging_) return;
    Vector2 delta;
    if (vertical)
        delta.y = -notches * wheelStep;
    else if (horizontal)
        delta.x = notches * wheelStep;
    Vector2 position = content->AnchoredPosition() + delta;
    // The wheel stops at the ends instead of stretching them.
    position = position + EndOffset(delta);
    MoveContentTo(position);
    if (vertical) velocity_.y = 0;
    if (horizontal) velocity_.x = 0;
}

void ScrollView::OnFrame() {
    if (!content) return;
    const float dt = GetScene().time.frameTime;
    if (dt <= 0) return;
    const Vector2 current = content->AnchoredPosition();
    if (!dragging_) {
        const Vector2 offset = EndOffset({});
        if (!(offset == Vector2{}) || !(velocity_ == Vector2{})) {
            Vector2 position = current;
            for (int axis = 0; axis < 2; ++axis) {
                if (!(axis == 0 ? horizontal : vertical)) {
                    SetAxis(velocity_, axis, 0);
                    continue;
                }
                float speed = Axis(velocity_, axis);
                const float end = Axis(offset, axis);
                if (end != 0) {
                    const float from = Axis(current, axis);
                    float to = SmoothDamp(from, from + end, speed, bounceTime, dt);
                    // The spring keeps its speed to the end, and settles when close.
                    if (std::abs(from + end - to) < 0.01f) {
                        to = from + end;
                        speed = 0;
                    }
                    SetAxis(position, axis, to);
                } else if (inertia) {
                    speed *= std::pow(speedKeptPerSecond, dt);
                    if (std::abs(speed) < 1) speed = 0;
                    SetAxis(position, axis, Axis(position, axis) + speed * dt);
                } else {
                    speed = 0;
                }
                SetAxis(velocity_, axis, speed);
            }
            MoveContentTo(position);
        }
    } else if (inertia && hasPrevious_) {
        const Vector2 measured = (current - previous_) / dt;
        velocity_ = Lerp(velocity_, measured, std::min(1.0f, dt * 10));
    }
    const Vector2 now = content->AnchoredPosition();
    if (hasPrevious_ && !(now == previous_)) moved.Raise(NormalizedPosition());
    previous_ = now;
    hasPrevious_ = true;
}

void ScrollView::OnDeactivate() {
    dragging_ = false;
    velocity_ = {};
    hasPrevious_ = false;
}

} // namespace engine
