#pragma once

#include "scene/ScenePart.h"
#include "services/vibration/DeviceVibrationService.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace engine {
class AudioSource;
class Scene;
class SceneObject;
} // namespace engine

namespace services {
class VibrationService;
}

namespace game {
class BoardStore;
class ClearWorkArea;
class MergeControl;
class SFXManager;
class UserInterface;
class Vibrator;
} // namespace game

namespace scene {

class GameWorld;

// Authors the work area, its templates, the touch input, merge resolution, sound cues and the
// game-button bar.
struct WorkplaceScene : ScenePart {
    using ScenePart::ScenePart;

    // The work-object template: tag "WorkItem", collider, sprite on "WorkItem", highlight child,
    // ItemDisplay and FixCode.
    static constexpr const char* kWorkObjectTemplate = "WorkObject";
    // The rising picture of a mineral already found; removes itself.
    static constexpr const char* kGuideTemplate = "GuideObject";
    // The burst of a new discovery; removes itself.
    static constexpr const char* kMergeEffectTemplate = "MergeEffect";

    // Registers the three templates with the scene.
    static void RegisterTemplates(engine::Scene& scene);

    void Build(GameWorld& world) override;
    void Link(GameWorld& world) override;
    void Dump(const GameWorld& world, nlohmann::json& dump) const override;

    // "Canvas/WorkAreaFrame": the free work area between the lists, the bar and the footer.
    engine::SceneObject* workAreaFrame = nullptr;
    // "Canvas/WorkAreaFrame/WorkArea": parent of every work object, in the frame the duplicate
    // rule is measured in.
    engine::SceneObject* workArea = nullptr;
    // The bar along the top; every direct child carries a button (the side panels' buttons go
    // here, in the order they should be locked and listed).
    engine::SceneObject* gameButtons = nullptr;
    engine::SceneObject* sfxObject = nullptr; // carries the SFXManager and its source
    // On the game manager: keeps the work objects from one run to the next.
    game::BoardStore* boardStore = nullptr;
    engine::AudioSource* sfxSource = nullptr; // the sound-effects source the settings mute
    game::SFXManager* sfxManager = nullptr;
    game::Vibrator* vibrator = nullptr;
    game::UserInterface* userInterface = nullptr;
    game::MergeControl* mergeControl = nullptr; // on the GameManager
    // "OverlayCanvas/ClearButton": over the work objects, so that none hides it or takes its
    // press, and under every panel.
    game::ClearWorkArea* clearWorkArea = nullptr;
    // The vibration service over the device's motor; the program lends it the motor.
    services::VibrationService* vibrationService = nullptr;

private:
    void BuildClearButton(GameWorld& world);

    std::unique_ptr<services::DeviceVibrationService> vibrationService_;
};

} // namespace scene
