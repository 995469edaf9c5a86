#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box in world space, scaled with its object. Disabled colliders and
// colliders on inactive objects are never hit.
class BoxCollider2D : public Component {
public:
    BoxCollider2D() { CountAs(Role::Collider); }

    // The box in its object's space, centred on `offset`. Setting them tells the scene, whose
    // list of colliders keeps every box.
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset);

    // Worked out again only after the object or one above it moved, or the size or offset
    // changed: a point query over many resting objects reads each box as it is.
    Rect WorldBox() const;
    bool ContainsWorldPoint(Vector2 point) const { return WorldBox().Contains(point); }

private:
    friend class Scene;

    Vector2 size_{100, 100};
    Vector2 offset_{};
    struct Box {
        Rect world;
        unsigned moveCount = 0;
        bool known = false;
    };
    mutable Box box_;
    bool queued_ = false; // waits in the scene's list of boxes to look at again
};

} // namespace engine
