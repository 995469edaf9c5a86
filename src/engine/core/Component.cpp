#include "engine/core/Component.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

Scene& Component::GetScene() const { return object_->GetScene(); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_ && object_->ActiveInHierarchy();
}

void Component::OnFrame() {
    hasFrameHook_ = false;
    GetScene().Recheck(*this);
}

void Component::OnLayout() {
    hasLayoutHook_ = false;
    GetScene().Recheck(*this);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || linksMissing_) return; // kept off for a missing link
    enabled_ = enabled;
    Scene& scene = GetScene();
    scene.Recheck(*this);
    if (!object_->live_ || !object_->ActiveInHierarchy()) return;
    if (enabled)
        scene.ActivateComponent(*this);
    else
        scene.DeactivateComponent(*this);
}

} // namespace engine
