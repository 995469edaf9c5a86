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

    // Worked out again only after the object or one above it moved, or the size or offset
    // changed: a point query over many resting objects reads each box as it is.
    Rect WorldBox() const;
    bool ContainsWorldPoint(Vector2 point) const { return WorldBox().Contains(point); }

private:
    struct Box {
        Rect world;
        Vector2 size, offset;
        unsigned moveCount = 0;
        bool known = false;
    };
    mutable Box box_;
};

} // namespace engine
