#include "engine/ui/Button.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace engine {

void Button::AddAuthoredListener(std::function<void()> listener) {
    authored_.Subscribe(std::move(listener));
}

Subscription Button::AddListener(std::function<void()> listener) {
    return added_.Connect(std::move(listener));
}

void Button::RemoveAllListeners() { added_.Clear(); }

size_t Button::ListenerCount() const { return authored_.HandlerCount() + added_.HandlerCount(); }

bool Button::IsInteractable() const { return interactable && IsActiveAndEnabled(); }

void Button::Click() {
    if (!IsInteractable()) return;
    authored_.Raise();
    added_.Raise();
}

Color Button::CurrentTint() const {
    if (!IsInteractable()) return disabledTint;
    return heldDown_ ? pressedTint : normalTint;
}

void Button::OnCreate() {
    if (!targetGraphic) targetGraphic = Object().GetComponent<Image>();
    if (targetGraphic) targetGraphic->tintSource_ = this;
}

void Button::OnDeactivate() { heldDown_ = false; }

void Button::OnPress(const UiPointerEvent& event) {
    if (!IsInteractable()) return;
    heldDown_ = true;
    GetScene().ui.Select(&Object(), &event);
}

void Button::OnRelease(const UiPointerEvent&) { heldDown_ = false; }

void Button::OnClick(const UiPointerEvent&) { Click(); }

} // namespace engine
