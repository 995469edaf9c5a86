#include "engine/physics/BoxCollider2D.h"

#include "engine/core/SceneObject.h"

#include <cmath>

namespace engine {

Rect BoxCollider2D::WorldBox() const {
    const SceneObject& o = Object();
    if (box_.known && !o.HasMoved() && o.MoveCount() == box_.moveCount && box_.size == size &&
        box_.offset == offset)
        return box_.world;
    const Vector3 centre = o.TransformPoint(Vector3(offset));
    const Vector3 scale = o.WorldScale();
    const float w = size.x * std::abs(scale.x), h = size.y * std::abs(scale.y);
    o.SettleMoves();
    box_ = {{centre.x - w / 2, centre.y - h / 2, w, h}, size, offset, o.MoveCount(), true};
    return box_.world;
}

} // namespace engine
