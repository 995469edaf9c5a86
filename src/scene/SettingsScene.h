#pragma once

#include "scene/ScenePart.h"

#include <nlohmann/json.hpp>

namespace engine {
class AudioSource;
class SceneObject;
} // namespace engine

namespace game {
class ButtonGroup;
class DisplaySettings;
class OpeningManager;
class SettingsControl;
class TutorialControl;
class StorageNotice;
} // namespace game

namespace scene {

class GameWorld;

// Authors the settings panel's content, credits, progress reset, the tutorial and the opening
// screen.
struct SettingsScene : ScenePart {
    using ScenePart::ScenePart;

    void Build(GameWorld& world) override;
    void Link(GameWorld& world) override;
    void Dump(const GameWorld& world, nlohmann::json& dump) const override;

    game::SettingsControl* settingsControl = nullptr; // on "GameManager/Settings"
    engine::AudioSource* musicSource = nullptr;       // the background music
    engine::SceneObject* creditsButton = nullptr;     // on the settings panel's body
    engine::SceneObject* resetButton = nullptr;
    engine::SceneObject* howToPlayButton = nullptr; // shows the tutorial again
    engine::SceneObject* tutorialPanel = nullptr;   // on the overlay, above the side panels
    game::ButtonGroup* tutorialPages = nullptr;
    game::TutorialControl* tutorialControl = nullptr; // on the tutorial's card
    engine::SceneObject* openingScreen = nullptr;     // the overlay's last object
    game::OpeningManager* openingManager = nullptr;
    game::StorageNotice* storageNotice = nullptr;     // on "GameManager/Settings"
    game::DisplaySettings* displaySettings = nullptr; // on "GameManager/Settings"

private:
    void BuildPanel(GameWorld& world);
    void BuildTutorial(GameWorld& world);
    void BuildOpeningScreen(GameWorld& world);
};

} // namespace scene
