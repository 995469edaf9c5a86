#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/UiEventHandler.h"

#include <functional>

namespace engine {

class Image;

// A pressable control. A click runs its listeners: first those scene/ authored, then those
// code added, each in the order added. Code keeps its listeners by subscription and may also
// remove them all at once, without touching the authored ones. It tints its target image to show
// when it is held down and when it cannot be pressed (not interactable, or the component disabled).
class Button : public Component, public UiEventHandler {
public:
    bool interactable = true;
    Image* targetGraphic = nullptr; // null: the image on its own object, found when created
    Color normalTint{1, 1, 1, 1};
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    // For scene/ only: these survive RemoveAllListeners.
    void AddAuthoredListener(std::function<void()> listener);
    // The listener runs for as long as the returned subscription lives, so it is dropped with
    // the component that keeps it.
    [[nodiscard]] Subscription AddListener(std::function<void()> listener);
    // Removes every listener code added, as a dialog shared by several askers does before
    // asking again; the authored ones stay.
    void RemoveAllListeners();
    size_t ListenerCount() const;

    // Interactable, enabled and on an active object.
    bool IsInteractable() const;
    bool IsHeldDown() const { return heldDown_; }
    // Runs the listeners, as a click does, when it is interactable.
    void Click();
    Color CurrentTint() const;

    bool TakesPresses() const override { return true; }
    bool IsSelectable() const override { return true; }
    void OnPress(const UiPointerEvent& event) override;
    void OnRelease(const UiPointerEvent& event) override;
    void OnClick(const UiPointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDeactivate() override;

private:
    Event<Button> authored_;
    Event<Button> added_;
    bool heldDown_ = false;
};

} // namespace engine
