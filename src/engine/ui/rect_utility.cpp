#include "engine/ui/rect_utility.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cassert>

namespace engine {

float CanvasScaleFactor(const Camera& camera) { return camera.Scale(); }

std::optional<Vector2> ScreenToLocalPoint(const SceneObject& object, Vector2 screenPoint,
                                          const Camera& camera) {
    const Vector3 scale = object.WorldScale();
    if (scale.x == 0 || scale.y == 0) return std::nullopt;
    const Vector2 world = camera.ScreenToWorld(screenPoint);
    return object.InverseTransformPoint(Vector3(world)).XY();
}

bool RectContainsScreenPoint(const SceneObject& object, Vector2 screenPoint, const Camera& camera) {
    if (!object.HasRect()) return false;
    const auto local = ScreenToLocalPoint(object, screenPoint, camera);
    return local && object.LocalRect().Contains(*local);
}

Rect ScreenRectOf(const SceneObject& object, const Camera& camera) {
    const Rect world = object.WorldRect();
    const Vector2 topLeft = camera.WorldToScreen({world.x, world.Top()});
    const Vector2 bottomRight = camera.WorldToScreen({world.Right(), world.y});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

Rect WorldToLocalRect(const SceneObject& object, const Rect& world) {
    const Vector3 a = object.InverseTransformPoint({world.x, world.y, 0});
    const Vector3 b = object.InverseTransformPoint({world.Right(), world.Top(), 0});
    const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

void SetRectSize(SceneObject& object, int axis, float size) {
    assert((axis == 0 || axis == 1) && "an axis is 0 (width) or 1 (height)");
    RectTransform rect = object.HasRect() ? *object.RectOrNull() : object.EnsureRect();
    const Vector2 current = object.RectSize();
    if (axis == 0)
        rect.sizeDelta.x += size - current.x;
    else
        rect.sizeDelta.y += size - current.y;
    object.SetRect(rect);
}

} // namespace engine
