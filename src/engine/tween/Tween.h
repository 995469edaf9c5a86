#pragma once

#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Component;
class SceneObject;

// One running animation of an object's anchored position, anchored y or scale. Set it up
// right after creating it (the reference stays valid until the tween has ended).
class Tween {
public:
    enum class Property { AnchoredPosition, AnchoredY, Scale, Shake };

    Tween& SetEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    // Runs `action` when the tween ends; it is dropped when the target is destroyed first.
    Tween& OnComplete(std::function<void()> action) {
        onComplete_ = std::move(action);
        return *this;
    }
    // Owned like scheduled work: the action is also dropped when `owner`, the component it
    // calls back into, is destroyed first (it need not sit on the target).
    Tween& OnComplete(Component& owner, std::function<void()> action) {
        owner_ = &owner;
        owned_ = true;
        return OnComplete(std::move(action));
    }
    // Ends the tween now; with `complete` it jumps to its end and runs its completion action.
    void Kill(bool complete = false);
    bool IsAlive() const { return !dead_; }
    SceneObject* Target() const { return target_.Get(); }
    Property GetProperty() const { return property_; }
    float Duration() const { return duration_; }

private:
    friend class TweenManager;

    void Apply(float progress); // progress along time, 0 to 1
    bool OwnerGone() const { return owned_ && !owner_; }

    Property property_ = Property::AnchoredPosition;
    ObjectRef<SceneObject> target_;
    float duration_ = 0;
    double elapsed_ = 0;
    std::optional<Ease> ease_; // none: the manager's default
    Vector3 from_;
    Vector3 to_;
    std::vector<Vector2> shakePath_; // offsets from the start, ending at zero
    bool snapping_ = false;
    std::function<void()> onComplete_;
    ObjectRef<Component> owner_;
    bool owned_ = false; // an owner was given: its loss drops the completion
    bool dead_ = false;
    Ease resolvedEase_ = Ease::OutQuad;
};

} // namespace engine
