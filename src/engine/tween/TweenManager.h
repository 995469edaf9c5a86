#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {

class SceneObject;
class Random;

// Runs every tween once a frame. Completion actions of tweens that end in the same frame
// run in the order the tweens were created. A tween whose object is destroyed ends silently.
// A zero-length tween ends in the frame it was made (or the next, when made by a completion).
class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The easing of tweens that name none.
    Ease defaultEase = Ease::OutQuad;
    // Above zero: the player asked for less motion. No tween made from now on lasts longer
    // than this many seconds, and shakes stand still; every tween still ends where it would
    // have, with its completion action.
    float motionLimit = 0;

    Tween& AnchoredPosition(SceneObject& target, Vector2 to, float duration);
    Tween& AnchoredY(SceneObject& target, float to, float duration);
    Tween& Scale(SceneObject& target, Vector3 to, float duration);
    // How a shake moves; named fields, so a call reads as the numbers it sets.
    struct Shake {
        float duration = 0;
        Vector2 strength;
        int vibrato = 10;      // swings per second
        float randomness = 0;  // degrees (0 to 180) a swing may stray from the opposite of the last
        bool snapping = false; // whole units only
        bool fadeOut = true;   // the swings shrink towards the end
    };
    // Shakes the anchored position about where it is now and comes back to it.
    Tween& ShakeAnchoredPosition(SceneObject& target, const Shake& shake, Random& random);

    void Step(float frameTime);
    // Ends the object's tweens silently.
    void Kill(const SceneObject& target);
    void KillObjects(const std::vector<SceneObject*>& targets);
    void Clear() { tweens_.clear(); }
    size_t RunningCount() const;
    bool IsTweening(const SceneObject& target) const;

private:
    Tween& Add(Tween::Property property, SceneObject& target, float duration);

    std::vector<std::unique_ptr<Tween>> tweens_;
    bool stepping_ = false; // tweens made by a completion action start next frame
};

} // namespace engine
