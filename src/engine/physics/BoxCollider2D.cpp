#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    box_.known = false;
    GetScene().RecheckBox(*this);
}

void BoxCollider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    box_.known = false;
    GetScene().RecheckBox(*this);
}

Rect BoxCollider2D::WorldBox() const {
    const SceneObject& o = Object();
    if (box_.known && !o.HasMoved() && o.MoveCount() == box_.moveCount) return box_.world;
    const Vector3 centre = o.TransformPoint(Vector3(offset_));
    const Vector3 scale = o.WorldScale();
    const float w = size_.x * std::abs(scale.x), h = size_.y * std::abs(scale.y);
    o.SettleMoves();
    box_ = {{centre.x - w / 2, centre.y - h / 2, w, h}, o.MoveCount(), true};
    return box_.world;
}

} // namespace engine
