#include "game/shell/behaviours/LockedPress.h"

#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/workplace/SFXManager.h"

namespace game {

void LockedPress::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("shakeTarget", shakeTarget).Need("sFXManager", sFXManager);
}

void LockedPress::Answer() {
    if (const auto* button = Object().GetComponent<engine::Button>();
        button && button->IsInteractable())
        return;
    engine::Scene& scene = GetScene();
    // A shake starts from where its target is: one on top of another would leave it astray.
    if (!scene.tweens.IsTweening(*shakeTarget))
        scene.tweens.ShakeAnchoredPosition(
            *shakeTarget, {.duration = kShakeTime, .strength = {10, 0}, .vibrato = 24},
            scene.random);
    sFXManager->LockedSound();
}

void LockedPress::OnClick(const engine::UiPointerEvent&) { Answer(); }

} // namespace game
