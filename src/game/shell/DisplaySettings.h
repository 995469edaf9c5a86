#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class SceneObject;
}

namespace game {

class ElementScrollRect;

// The settings panel's display switches, each kept under a key of its own in the preference
// store (the sound switches' keys stay as they are). A key not yet written reads as the
// switch's default; a switch is written when the player presses it.
class DisplaySettings : public engine::Component {
public:
    static constexpr const char* kRecipeBadgesKey = "RecipeBadgesOn";

    // The count of minerals still to make on each element cell.
    bool recipeBadgesOn = true;
    engine::SceneObject* recipeBadgesButton = nullptr; // its first child shows the icon
    engine::SpriteRef recipeBadgesOnImage;
    engine::SpriteRef recipeBadgesOffImage;
    ElementScrollRect* elementScrollRect = nullptr;

    // Bound to the switch rows.
    void RecipeBadgesButton();

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    // Read when created, so the lists fill their first cells with the player's choice.
    void OnCreate() override;
    void OnStart() override;

private:
    void UpdateIcons();
};

} // namespace game
