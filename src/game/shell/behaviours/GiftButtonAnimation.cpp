#include "game/shell/behaviours/GiftButtonAnimation.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"

namespace game {

void GiftButtonAnimation::OnActivate() {
    SetInteractable(false);
    GetScene()
        .tweens.AnchoredY(Object(), posY, kEntranceTime)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete(*this, [this] { ByOpen(); });
}

void GiftButtonAnimation::ByOpen() {
    isShakeBegin = true;
    SetInteractable(true);
}

void GiftButtonAnimation::OnFrame() {
    engine::Scene& scene = GetScene();
    time += scene.time.frameTime;
    if (time <= shakeTime || !isShakeBegin) return;
    // The artwork shakes, not the button, so the press area holds still.
    if (engine::SceneObject* artwork = Object().Child(1))
        scene.tweens.ShakeAnchoredPosition(*artwork,
                                           {.duration = 0.6f,
                                            .strength = {15, 0},
                                            .vibrato = 20,
                                            .randomness = 0,
                                            .snapping = false,
                                            .fadeOut = true},
                                           scene.random);
    time = 0;
}

void GiftButtonAnimation::OnDeactivate() {
    isShakeBegin = false;
    time = 0;
    GetScene().tweens.AnchoredY(Object(), kParkedY, 0.1f);
}

void GiftButtonAnimation::SetInteractable(bool interactable) {
    if (auto* button = Object().GetComponent<engine::Button>()) button->interactable = interactable;
}

} // namespace game
