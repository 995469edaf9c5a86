#include "engine/ui/AnimationStates.h"

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/FadeGroup.h"
#include "engine/util/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Sample(const std::vector<AnimationKey>& keys, float time) {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i)
        if (time < keys[i].time) {
            const AnimationKey& a = keys[i - 1];
            const AnimationKey& b = keys[i];
            const float span = b.time - a.time;
            return span > 0 ? Lerp(a.value, b.value, (time - a.time) / span) : b.value;
        }
    return keys.back().value;
}
} // namespace

void AnimationStates::OnCreate() {
    // An alpha effect fades through the object's group; authoring need not add one.
    const bool fades = std::any_of(states.begin(), states.end(), [](const AnimationState& s) {
        return s.property == AnimatedProperty::Alpha;
    });
    if (fades && !Object().GetComponent<FadeGroup>()) Object().AddComponent<FadeGroup>();
}

void AnimationStates::OnActivate() {
    triggers_.clear();
    current_ = -1;
    const AnimationState* first = initialState.empty() ? nullptr : Find(initialState);
    if (!first && !states.empty()) first = &states.front();
    if (first) Enter(*first);
}

const AnimationState* AnimationStates::Find(const std::string& name) const {
    for (const AnimationState& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

const AnimationState* AnimationStates::Current() const {
    return current_ >= 0 && current_ < static_cast<int>(states.size())
               ? &states[static_cast<size_t>(current_)]
               : nullptr;
}

const std::string& AnimationStates::CurrentStateName() const {
    static const std::string none;
    const AnimationState* state = Current();
    return state ? state->name : none;
}

float AnimationStates::CurrentStateLength() const {
    const AnimationState* state = Current();
    return state ? state->length : 0;
}

void AnimationStates::Enter(const AnimationState& state) {
    current_ = static_cast<int>(&state - states.data());
    time_ = 0;
    settled_ = false;
    Apply();
}

void AnimationStates::Play(const std::string& name) {
    const AnimationState* state = Find(name);
    if (!state) {
        GetScene().GetLog().Warning("AnimationStates on " + Object().Path() +
                                    ": no state named \"" + name + "\"");
        return;
    }
    Enter(*state);
}

void AnimationStates::SetTrigger(const std::string& trigger) { triggers_.insert(trigger); }

void AnimationStates::ResetTrigger(const std::string& trigger) { triggers_.erase(trigger); }

void AnimationStates::TakeTransitions() {
    for (const AnimationTransition& transition : transitions) {
        if (!triggers_.contains(transition.trigger)) continue;
        if (!transition.from.empty() && transition.from != CurrentStateName()) continue;
        const AnimationState* target = Find(transition.to);
        if (!target) continue;
        triggers_.erase(transition.trigger);
        Enter(*target);
        return; // one transition a frame
    }
}

void AnimationStates::OnFrame() {
    TakeTransitions();
    const AnimationState* state = Current();
    if (!state) return;
    float step = GetScene().time.frameTime;
    const float limit = GetScene().tweens.motionLimit;
    if (shortensForCalm && limit > 0 && !state->loop && state->length > limit)
        step *= state->length / limit;
    time_ += step;
    if (time_ >= state->length) {
        if (state->loop && state->length > 0) {
            time_ = std::fmod(time_, state->length);
        } else {
            const float over = time_ - state->length;
            time_ = state->length;
            const AnimationState* next = state->next.empty() ? nullptr : Find(state->next);
            if (next) {
                Apply(); // the state's last frame, exactly, before the next one begins
                Enter(*next);
                time_ = std::min(over, next->length);
            }
        }
    }
    Apply();
}

void AnimationStates::Apply() {
    const AnimationState* state = Current();
    if (!state || state->property == AnimatedProperty::None || settled_) return;
    const bool ended = !state->loop && state->next.empty() && time_ >= state->length;
    const float at =
        stepsPerSecond > 0 ? std::floor(time_ * stepsPerSecond) / stepsPerSecond : time_;
    const float value = Sample(state->keys, at);
    if (state->property == AnimatedProperty::Scale) {
        const Vector3 scale = Object().LocalScale();
        Object().SetLocalScale({value, value, scale.z});
    } else if (auto* group = Object().GetComponent<FadeGroup>()) {
        group->alpha = value;
    }
    // A held last frame is applied once, so later tweens of the object are not undone.
    settled_ = ended;
}

} // namespace engine
