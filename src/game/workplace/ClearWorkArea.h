#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
class SceneObject;
} // namespace engine

namespace game {

class Notification;
class SFXManager;

// The work area's clear button: a press puts every work object away at once, as a reset does,
// instead of one drag back to a list at a time. More than a few items go only after the
// dialog's yes, so that a slip of the finger never sweeps away a whole arrangement. It cannot
// be pressed while the work area is empty.
class ClearWorkArea : public engine::Component {
public:
    // Up to this many items are cleared without asking.
    static constexpr int kFewItems = 5;

    engine::Button* button = nullptr;
    engine::SceneObject* workPlace = nullptr;
    Notification* notification = nullptr;
    SFXManager* sfxManager = nullptr;

    // Bound to the button's press.
    void Press();
    // Removes every work object.
    void Clear();
    int ItemCount() const;

private:
    // The question's place in the dialog, as the reset's.
    static constexpr float kDescriptionY = -27;
    engine::Subscription yesSubscription_; // the shared dialog's Yes, while it asks for us

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnFrame() override;
};

} // namespace game
