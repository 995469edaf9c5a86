#include "services/textinput/NativeTextInput.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace services {

NativeTextInput* NativeTextInput::Find(const engine::Scene& scene) {
    for (engine::SceneObject* root : scene.Roots()) {
        if (root->IsDestroyPending()) continue;
        if (auto* input = root->GetComponent<NativeTextInput>()) return input;
    }
    return nullptr;
}

NativeTextInput& NativeTextInput::Ensure(engine::Scene& scene) {
    if (NativeTextInput* found = Find(scene)) return *found;
    static const std::string kTemplate = "NativeTextInput";
    if (!scene.HasTemplate(kTemplate)) {
        scene.RegisterTemplate(
            kTemplate, [](engine::Scene& s, engine::SceneObject* parent) -> engine::SceneObject& {
                engine::SceneObject& object = s.CreateObject(kTemplate, parent);
                object.AddComponent<NativeTextInput>();
                return object;
            });
    }
    return *scene.Instantiate(kTemplate, nullptr).GetComponent<NativeTextInput>();
}

} // namespace services
