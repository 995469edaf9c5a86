#include "game/shell/behaviours/FixCode.h"

#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void FixCode::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("SpriteRenderer on its object", Object().GetComponent<engine::SpriteRenderer>());
}

void FixCode::OnStart() {
    spriteRenderer = Object().GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer->Enabled()) return;
    GetScene().scheduler.Delay(this, "OpenSpriteRenderer", openingTime,
                               [this] { OpenSpriteRenderer(); });
}

void FixCode::OpenSpriteRenderer() { spriteRenderer->SetEnabled(true); }

} // namespace game
