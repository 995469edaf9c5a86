#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box in world space, scaled with its object. Disabled colliders and
// colliders on inactive objects are never hit.
class BoxCollider2D : public Component {
public:
    BoxCollider2D() { CountAsCollider(); }

    Vector2 size{100, 100};
    Vector2 offset{};

    Rect WorldBox() const;
    bool ContainsWorldPoint(Vector2 point) const { return WorldBox().Contains(point); }
};

} // namespace engine
