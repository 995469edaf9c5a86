#include "engine/render/Canvas.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Canvas::OnCreate() { OnLayout(); }

void Canvas::OnLayout() {
    SceneObject& object = Object();
    if (object.Parent()) return;
    RectTransform rect;
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = GetScene().camera.CanvasSize();
    object.SetRect(rect);
}

} // namespace engine
