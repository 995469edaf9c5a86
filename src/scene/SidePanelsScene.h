#pragma once

#include "scene/ScenePart.h"

#include <nlohmann/json.hpp>

namespace engine {
class SceneObject;
}

namespace game {
class BackKeyControl;
class ButtonsControl;
} // namespace game

namespace scene {

class GameWorld;

// Authors the three side panels (frames, tops, the shared panel collider), their buttons in
// the bar and ButtonsControl. The hints and settings parts put their content into hmPanel and
// settingsPanel; the encyclopedia part fills encyclopediaList.
struct SidePanelsScene : ScenePart {
    using ScenePart::ScenePart;

    void Build(GameWorld& world) override;
    void Link(GameWorld& world) override;
    void Dump(const GameWorld& world, nlohmann::json& dump) const override;

    game::ButtonsControl* buttonsControl = nullptr;
    // On the GameManager: the Back key closes the top overlay of the scene's stack.
    game::BackKeyControl* backKeyControl = nullptr;
    // Covers the work area and the lists below the bar while an open overlay blocks the game (a
    // side panel, the discovery panel, the tutorial): the overlay stack's blocker; tagged
    // "UIPanelAndButtons".
    engine::SceneObject* panelCollider = nullptr;
    // Bodies hang from the canvas top and fill the screen below the bar when open; their own
    // content starts kBodyContentTop below their top edge, clear of the top bar.
    static constexpr float kBodyContentTop = 150;
    // A top bar's title and counter keep this far from its sides.
    static constexpr float kTopBarInset = 32;
    engine::SceneObject* hmPanel = nullptr;
    engine::SceneObject* hmTop = nullptr;
    engine::SceneObject* settingsPanel = nullptr;
    engine::SceneObject* settingsTop = nullptr;
    // Parent of the encyclopedia body, its description page and its top bar (always active).
    engine::SceneObject* encyclopediaGroup = nullptr;
    engine::SceneObject* encyclopediaList = nullptr;
    engine::SceneObject* encyclopediaTop = nullptr;
    // The three buttons in the bar (objects carrying engine::Button).
    engine::SceneObject* hmButton = nullptr;
    engine::SceneObject* settingButton = nullptr;
    engine::SceneObject* encyclopediaButton = nullptr;
};

} // namespace scene
