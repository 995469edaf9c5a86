#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>

namespace engine {
class Button;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

// The one modal dialog: a title, a text and up to two buttons, filled by each caller. A touch
// that begins outside its own areas (colliders tagged "Notification") hides it, and hiding
// puts back the layout that callers may have changed.
//
// Callers: clear the yes button's code listeners if they use it; set title and description;
// set the description's anchored Y; set the button labels; show or hide the two buttons;
// Show(); then, for another layout, move the dialog and the down panel and resize the down
// panel; finally SetBoxCollider(topPanel) and SetBoxCollider(downPanel) when buttons show or
// the layout changed.
class Notification : public engine::Component {
public:
    static constexpr const char* kStartState = "start";

    engine::TextLabel* title = nullptr;
    engine::TextLabel* description = nullptr;
    engine::TextLabel* yesButtonText = nullptr;
    engine::TextLabel* noButtonText = nullptr;
    engine::Button* yesButton = nullptr;
    engine::Button* noButton = nullptr;
    engine::SceneObject* downPanel = nullptr;
    engine::SceneObject* topPanel = nullptr;
    engine::Vector2 downPanelAnchoredPosition;
    engine::Vector2 downPanelSizeDelta;
    engine::Vector2 notificationAnchoredPosition;

    // Activates the dialog and plays its appearing state "start".
    void Show();
    // Sizes the box collider of `rect` to the picture its image draws.
    void SetBoxCollider(engine::SceneObject& rect);

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnCreate() override;

    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    // The areas' collider sizes at creation, put back with the layout so that a collider
    // fitted to a taller layout does not outlive it.
    std::optional<engine::Vector2> topColliderSize_;
    std::optional<engine::Vector2> downColliderSize_;
    // The description's size and font, put back too: a caller may fit a long text by them.
    engine::Vector2 descriptionSizeDelta_;
    float descriptionFontSize_ = 0;
};

} // namespace game
