#include "services/textinput/NativeInputField.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/device/TextInputDevice.h"
#include "engine/ui/rect_utility.h"
#include "services/textinput/NativeTextInput.h"

namespace services {

NativeInputField& NativeInputField::AttachTo(engine::SceneObject& field) {
    // Made through a template so that its hooks run at once, while the game is running.
    static const std::string kTemplate = "NativeInput";
    engine::Scene& scene = field.GetScene();
    if (!scene.HasTemplate(kTemplate)) {
        scene.RegisterTemplate(
            kTemplate, [](engine::Scene& s, engine::SceneObject* parent) -> engine::SceneObject& {
                engine::SceneObject& object = s.CreateObject(kTemplate, parent);
                object.AddComponent<NativeInputField>();
                return object;
            });
    }
    return *scene.Instantiate(kTemplate, &field).GetComponent<NativeInputField>();
}

NativeTextInput* NativeInputField::Root() const { return NativeTextInput::Find(GetScene()); }

engine::Rect NativeInputField::FieldScreenRect() const {
    const engine::SceneObject* field = Object().Parent();
    return field ? engine::ScreenRectOf(*field, GetScene().camera) : engine::Rect{};
}

void NativeInputField::OnCreate() {
    open_ = true;
    NativeTextInput* root = Root();
    if (!root || !root->device) return;
    root->owner_ = this;
    root->device->Start(FieldScreenRect());
}

void NativeInputField::SyncCaretPosition() {
    if (!open_) return;
    ++syncCount_;
    NativeTextInput* root = Root();
    if (root && root->device && root->owner_ == this) root->device->Start(FieldScreenRect());
}

void NativeInputField::Close() {
    EndEditing();
    if (!Object().IsDestroyPending()) GetScene().Destroy(&Object());
}

void NativeInputField::EndEditing() {
    if (!open_) return;
    open_ = false;
    NativeTextInput* root = Root();
    if (root && root->owner_ == this) {
        root->owner_ = nullptr;
        if (root->device) root->device->Stop();
    }
}

} // namespace services
