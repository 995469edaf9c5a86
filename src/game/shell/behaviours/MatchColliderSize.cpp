#include "game/shell/behaviours/MatchColliderSize.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace game {

void MatchColliderSize::OnStart() { SetBoxCollider(); }

void MatchColliderSize::SetBoxCollider() {
    engine::SceneObject& self = Object();
    auto* collider = self.GetComponent<engine::BoxCollider2D>();
    if (!collider) return;
    const engine::Vector2 rect = self.RectSize();
    const engine::Image* image = self.GetComponent<engine::Image>();
    if (image && image->preserveAspect && image->sprite) {
        const engine::Vector2 sprite = image->SpriteSize();
        const float w = std::trunc(sprite.x), h = std::trunc(sprite.y);
        // A sprite under one unit would divide by zero; it falls back to the rectangle.
        if (w >= 1 && h >= 1) {
            const float s = std::min(rect.x / w, rect.y / h);
            collider->SetSize({s * sprite.x, s * sprite.y});
            return;
        }
    }
    collider->SetSize(rect);
}

} // namespace game
