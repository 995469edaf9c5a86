#include "game/shell/behaviours/MatchColliderSizeForFlexibleGridChild.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"

namespace game {

void MatchColliderSizeForFlexibleGridChild::OnStart() {
    GetScene().scheduler.Delay(this, "StartDelayed", kDelay, [this] { StartDelayed(); });
}

void MatchColliderSizeForFlexibleGridChild::StartDelayed() {
    engine::SceneObject& self = Object();
    rectTransform = &self.Rect();
    boxCollider2D = self.GetComponent<engine::BoxCollider2D>();
    width = rectTransform->sizeDelta.x;
    height = rectTransform->sizeDelta.y;
    if (boxCollider2D) boxCollider2D->SetSize({width, height});
}

} // namespace game
