#pragma once

#include "engine/core/Math.h"

namespace engine {

// The UI rectangle of an object, relative to its parent's rectangle: anchors and pivot are
// fractions of the parent's size, the anchored position is the pivot's offset from the
// anchor reference point, and the size delta is added to the anchored span.
struct RectTransform {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};

    friend bool operator==(const RectTransform&, const RectTransform&) = default;

    Vector2 SizeIn(Vector2 parentSize) const {
        return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    }
    // Where the pivot lies in the parent's local space for a parent rectangle `parent`.
    Vector2 PivotIn(const Rect& parent) const {
        const Vector2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
        return Vector2{parent.x, parent.y} + Vector2{parent.width, parent.height} * anchor +
               anchoredPosition;
    }
    // The rectangle in the object's own local space (the pivot is the origin).
    Rect LocalRect(Vector2 size) const {
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    // Sets anchors, pivot and size so the rectangle fills its parent.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }
};

} // namespace engine
