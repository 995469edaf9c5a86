#include "engine/tween/TweenManager.h"

#include "engine/core/SceneObject.h"
#include "engine/util/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void Tween::Kill(bool complete) {
    if (dead_) return;
    if (complete) {
        if (target_) Apply(1);
        dead_ = true;
        if (onComplete_ && !OwnerGone()) {
            auto action = std::move(onComplete_);
            action();
        }
        return;
    }
    dead_ = true;
}

void Tween::Apply(float progress) {
    SceneObject* target = target_.Get();
    if (!target) return;
    if (property_ == Property::Shake) {
        // Linear through the swing points, one equal share of the time each.
        const size_t segments = shakePath_.size();
        Vector2 offset{};
        if (progress < 1 && segments > 0) {
            const float at = progress * static_cast<float>(segments);
            const size_t index = std::min(segments - 1, static_cast<size_t>(at));
            const Vector2 a = index == 0 ? Vector2{} : shakePath_[index - 1];
            offset = Lerp(a, shakePath_[index], at - static_cast<float>(index));
        }
        if (snapping_) offset = {std::round(offset.x), std::round(offset.y)};
        target->SetAnchoredPosition(from_.XY() + offset);
        return;
    }
    const float eased = Evaluate(resolvedEase_, progress);
    const Vector3 value = Lerp(from_, to_, eased);
    switch (property_) {
    case Property::AnchoredPosition: target->SetAnchoredPosition(value.XY()); break;
    case Property::AnchoredY:
        target->SetAnchoredPosition({target->AnchoredPosition().x, value.y});
        break;
    case Property::Scale: target->SetLocalScale(value); break;
    case Property::Shake: break;
    }
}

Tween& TweenManager::Add(Tween::Property property, SceneObject& target, float duration) {
    auto tween = std::make_unique<Tween>();
    tween->property_ = property;
    tween->target_ = &target;
    tween->duration_ = std::max(0.0f, duration);
    if (motionLimit > 0) tween->duration_ = std::min(tween->duration_, motionLimit);
    tweens_.push_back(std::move(tween));
    return *tweens_.back();
}

Tween& TweenManager::AnchoredPosition(SceneObject& target, Vector2 to, float duration) {
    Tween& t = Add(Tween::Property::AnchoredPosition, target, duration);
    t.from_ = Vector3(target.AnchoredPosition());
    t.to_ = Vector3(to);
    return t;
}

Tween& TweenManager::AnchoredY(SceneObject& target, float to, float duration) {
    Tween& t = Add(Tween::Property::AnchoredY, target, duration);
    t.from_ = {0, target.AnchoredPosition().y, 0};
    t.to_ = {0, to, 0};
    return t;
}

Tween& TweenManager::Scale(SceneObject& target, Vector3 to, float duration) {
    Tween& t = Add(Tween::Property::Scale, target, duration);
    t.from_ = target.LocalScale();
    t.to_ = to;
    return t;
}

Tween& TweenManager::ShakeAnchoredPosition(SceneObject& target, const Shake& shake,
                                           Random& random) {
    Tween& t = Add(Tween::Property::Shake, target, shake.duration);
    t.from_ = Vector3(target.AnchoredPosition());
    t.snapping_ = shake.snapping;
    t.resolvedEase_ = Ease::Linear;
    t.ease_ = Ease::Linear;
    const Vector2 strength = motionLimit > 0 ? Vector2{0, 0} : shake.strength;
    const bool fadeOut = shake.fadeOut;
    const float randomness = std::clamp(shake.randomness, 0.0f, 180.0f);
    const int swings =
        std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * shake.duration));
    float angle = randomness > 0 ? random.Range(-randomness, randomness) : 0;
    for (int i = 0; i < swings - 1; ++i) {
        const float strengthLeft =
            fadeOut ? static_cast<float>(swings - 1 - i) / static_cast<float>(swings - 1) : 1.0f;
        const float r = angle * std::numbers::pi_v<float> / 180.0f;
        t.shakePath_.push_back(
            {std::cos(r) * strength.x * strengthLeft, std::sin(r) * strength.y * strengthLeft});
        if (strength.y == 0 && std::abs(std::cos(r)) < 1e-3f) angle += 90; // keep swings visible
        angle = angle - 180 + (randomness > 0 ? random.Range(-randomness, randomness) : 0);
    }
    t.shakePath_.push_back({0, 0}); // back where it began
    return t;
}

void TweenManager::Step(float frameTime) {
    stepping_ = true;
    std::vector<Tween*> finished;
    // Index loop: completions below may add tweens, which wait for the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (tween.dead_) continue;
        if (!tween.target_) { // its object is gone: end without the completion action
            tween.dead_ = true;
            continue;
        }
        if (tween.elapsed_ == 0 && !tween.ease_) tween.resolvedEase_ = defaultEase;
        if (tween.ease_) tween.resolvedEase_ = *tween.ease_;
        tween.elapsed_ += frameTime;
        const bool done = tween.elapsed_ >= static_cast<double>(tween.duration_) - 1e-6;
        tween.Apply(done ? 1.0f : static_cast<float>(tween.elapsed_ / tween.duration_));
        if (done) finished.push_back(&tween);
    }
    for (Tween* tween : finished) {
        if (tween->dead_) continue; // killed by an earlier completion
        tween->dead_ = true;
        if (tween->onComplete_ && tween->target_ && !tween->OwnerGone()) {
            auto action = std::move(tween->onComplete_);
            action();
        }
    }
    stepping_ = false;
    std::erase_if(tweens_, [](const auto& t) { return t->dead_; });
}

void TweenManager::Kill(const SceneObject& target) {
    for (auto& t : tweens_)
        if (t->target_.Get() == &target) t->dead_ = true;
}

void TweenManager::KillObjects(const std::vector<SceneObject*>& targets) {
    for (auto& t : tweens_)
        if (std::find(targets.begin(), targets.end(), t->target_.Get()) != targets.end())
            t->dead_ = true;
}

size_t TweenManager::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead_; }));
}

bool TweenManager::IsTweening(const SceneObject& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return !t->dead_ && t->target_.Get() == &target; });
}

} // namespace engine
