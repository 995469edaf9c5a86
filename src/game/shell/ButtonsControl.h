#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/OverlayStack.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class SceneObject;
} // namespace engine

namespace game {

class SFXManager;

// The three side panels of the button bar (hints, settings, encyclopedia): slides them in and
// out one at a time, swaps the looks of their buttons, and cleans the work area for the
// progress reset. Each panel is an overlay of the scene's stack, which switches the shared
// panel collider (PanelCollider) from what the panels say they cover.
class ButtonsControl : public engine::Component {
public:
    // The short title the hints button shows while its panel is closed.
    static constexpr const char* kHmTitle = "Hints";
    // Anchored Y of the top bars and bodies, open and closed (the closed body is below the
    // screen).
    static constexpr float kTopOpenY = -185.8f;
    static constexpr float kTopClosedY = 200.0f;
    static constexpr float kBodyOpenY = -122.84f;
    static constexpr float kBodyClosedY = -2016.0f;

    SFXManager* soundManager = nullptr;
    float panelOpenAndCloseTime = 0.3f;
    engine::SceneObject* workPlace = nullptr;
    engine::SceneObject* PanelCollider = nullptr;
    engine::SpriteRef xImage;
    engine::SceneObject* settingsPanel = nullptr;
    engine::SceneObject* settingsTop = nullptr;
    engine::Button* settingButton = nullptr;
    bool isSettingOpen = false;
    bool isSettingsOpening = false;
    engine::SpriteRef settingImage;
    engine::SceneObject* encyclopediaList = nullptr;
    engine::SceneObject* encyclopediaTop = nullptr;
    engine::Button* encyclopediaButton = nullptr;
    engine::SceneObject* descriptionPanel = nullptr;
    bool isEncyclopediaOpening = false;
    bool isEncyclopediaOpen = false;
    engine::SpriteRef encyclopediaImage;
    engine::SceneObject* hmPanel = nullptr;
    engine::SceneObject* hmTop = nullptr;
    engine::Button* hmButton = nullptr;
    bool isHmOpen = false;
    bool isHmOpening = false;
    engine::SpriteRef hmImage;

    // Bound to the clicks of the three buttons.
    void Hm();
    void Settings();
    void Encyclopedia();

    // Toggle one panel: open it when closed, close it when open.
    void OpenHm();
    void OpenSettings();
    void OpenEncyclopedia(float openAndCloseTime);

    // End-of-close actions, run when a closing slide ends.
    void CloseHm();
    void CloseSettings();
    void CloseEncyclopedia();

    void CloseSettingForReset();
    void CloseHmForHintButton();
    // Destroys every child of the work area, whatever it is.
    void CleanUp();

    enum class Panel { Hm, Settings, Encyclopedia };
    // Whether the panel is open (or on its way in or out).
    bool IsOpen(Panel panel) const;
    // Whether the panel covers the game: open or on its way in, or leaving for another panel
    // (the switch keeps the game covered); not while it slides out on its own close.
    bool CoversGame(Panel panel) const;
    // What a press of the panel's own button does.
    void PressButton(Panel panel);
    // The panel as an overlay of the scene's stack: Back presses its button.
    engine::OverlayStack::Overlay AsOverlay(Panel panel);
    // Where a panel is: "closed", "opening", "open" or "closing".
    const char* StateName(Panel panel) const;

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnStart() override;

private:
    // Which way a panel's bars are moving. With the open and opening flags above it tells the
    // panel's state; it holds only what the flags cannot (a panel switched away from keeps its
    // flags while it slides out).
    enum class Motion { Still, In, Out };

    // What a press of a panel's button does.
    void Choose(Panel chosen);
    void SwitchPanel(Panel from, Panel to);
    void Toggle(Panel panel, float duration);
    void CloseLook(Panel panel);
    void NormalLook(Panel panel);
    // Both tweens start together; `onTop` runs when the top bar arrives, `onBody` when the body
    // does. The panel's motion is In or Out until the body arrives.
    void Slide(Panel panel, bool open, float duration, std::function<void()> onTop,
               std::function<void()> onBody);
    void ScrollEncyclopediaToTop();
    void EndOfClose(Panel panel);
    void Emit(Panel panel, const char* state);

    Motion motion_[3] = {Motion::Still, Motion::Still, Motion::Still};
    // Set from a press that switches panels until the next panel starts to open: a switch
    // raises no opening flag, and a second press meanwhile would open two panels at once.
    bool switching_ = false;
    Panel switchingFrom_ = Panel::Hm;
};

} // namespace game
