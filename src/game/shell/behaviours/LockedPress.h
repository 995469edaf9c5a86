#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEventHandler.h"

namespace engine {
class SceneObject;
}

namespace game {

class SFXManager;

// Answers a press on a locked control with a short shake of its artwork and a quiet cue, so
// the player sees the press was heard; the lock stays. It hears presses only while the
// control's own button is switched off, because the UI passes a press by a disabled button to
// the next handler on the object.
class LockedPress : public engine::Component, public engine::UiEventHandler {
public:
    static constexpr float kShakeTime = 0.3f;

    // What shakes: the lock or picture, never the pressable object, which a layout may place.
    engine::SceneObject* shakeTarget = nullptr;
    SFXManager* sFXManager = nullptr;

    // The answer itself; ignored while the control's button is pressable.
    void Answer();

    bool TakesPresses() const override { return true; }
    void OnClick(const engine::UiPointerEvent& event) override;

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
};

} // namespace game
