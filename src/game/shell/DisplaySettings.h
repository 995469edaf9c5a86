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
    static constexpr const char* kReduceMotionKey = "ReduceMotionOn";
    static constexpr const char* kLargeTextKey = "LargeTextOn";
    // Large text: no caption or body text under 11 sp on a 360 dp phone (2 units a dp).
    static constexpr float kLargeTextSize = 22;
    // With less motion: the longest a slide, pop or burst may take (three frames).
    static constexpr float kCalmMotionSeconds = 0.05f;

    // The count of minerals still to make on each element cell.
    bool recipeBadgesOn = true;
    engine::SceneObject* recipeBadgesButton = nullptr; // its first child shows the icon
    engine::SpriteRef recipeBadgesOnImage;
    engine::SpriteRef recipeBadgesOffImage;
    ElementScrollRect* elementScrollRect = nullptr;
    // Shakes still and slides, pops and bursts cut to a few frames; off by default.
    bool reduceMotionOn = false;
    engine::SceneObject* reduceMotionButton = nullptr;
    engine::SpriteRef reduceMotionOnImage;
    engine::SpriteRef reduceMotionOffImage;
    // Every smaller text drawn at kLargeTextSize; off by default.
    bool largeTextOn = false;
    engine::SceneObject* largeTextButton = nullptr;
    engine::SpriteRef largeTextOnImage;
    engine::SpriteRef largeTextOffImage;

    // Bound to the switch rows.
    void RecipeBadgesButton();
    void ReduceMotionButton();
    void LargeTextButton();

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    // Read when created, so the lists fill their first cells with the player's choice.
    void OnCreate() override;
    void OnStart() override;

private:
    void UpdateIcons();
    void ApplyMotion();
    void ApplyTextSize();
};

} // namespace game
