#pragma once

#include "engine/core/Component.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

// What a state animates on its object: the uniform scale, or the alpha of its FadeGroup.
enum class AnimatedProperty { None, Scale, Alpha };

struct AnimationKey {
    float time = 0;
    float value = 0;
};

// A named state: `length` seconds of keyframes (linear between keys, held before the first
// and after the last). When it ends it loops, moves on to `next`, or holds its last frame.
struct AnimationState {
    std::string name;
    float length = 0;
    AnimatedProperty property = AnimatedProperty::None;
    std::vector<AnimationKey> keys;
    bool loop = false;
    std::string next;
};

// A set trigger moves the machine from `from` (empty: any state) to `to`, and is used up.
struct AnimationTransition {
    std::string trigger;
    std::string from;
    std::string to;
};

// A small state machine of authored animations on one object. It enters its first state (or
// `initialState`) whenever it becomes active, takes transitions on set triggers, and
// applies the current state's effect every frame until the state has ended and holds. A
// trigger no transition takes stays set until one does or it is reset.
class AnimationStates : public Component {
public:
    std::vector<AnimationState> states;
    std::vector<AnimationTransition> transitions;
    std::string initialState;
    // Reads the keys at this many steps a second rather than every frame (0): a slow loop that
    // runs while the screen waits then changes the picture a few times a second, and the
    // window need not redraw at the display's rate for it.
    float stepsPerSecond = 0;
    // A burst that may be cut short: when the scene's tweens have a motion limit (the player
    // asked for less motion), a state that does not loop plays within that limit.
    bool shortensForCalm = false;

    // Enters the named state from its start (an unknown name is logged and ignored).
    void Play(const std::string& state);
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(const std::string& trigger) const { return triggers_.contains(trigger); }

    // The current state's name and length; empty and 0 without states.
    const std::string& CurrentStateName() const;
    float CurrentStateLength() const;
    float CurrentStateTime() const { return time_; }

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

private:
    const AnimationState* Current() const;
    const AnimationState* Find(const std::string& name) const;
    void Enter(const AnimationState& state);
    void TakeTransitions();
    void Apply();

    int current_ = -1;
    float time_ = 0;
    bool settled_ = false; // the ended state's last frame has been applied
    std::set<std::string> triggers_;
};

} // namespace engine
