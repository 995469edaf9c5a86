#pragma once

#include "game/catalogue/UnlockedItemList.h"
#include "scene/DiscoveryScene.h"
#include "scene/EncyclopediaScene.h"
#include "scene/HintsScene.h"
#include "scene/ListsScene.h"
#include "scene/ScenePart.h"
#include "scene/SearchScene.h"
#include "scene/SettingsScene.h"
#include "scene/SidePanelsScene.h"
#include "scene/WorkplaceScene.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class AssetReader;
class HapticDevice;
class Scene;
class SceneObject;
class TextInputDevice;
} // namespace engine

namespace content {
class Catalogue;
}

namespace services {
class AdvertisingService;
class GameServicesClient;
class OfflineGameServices;
} // namespace services

namespace game {
class SaveControl;
}

namespace scene {

// The authored game scene: every object, template, layout number and reference between
// components is set up here. It keeps the handles the program needs to report on the game.
class GameWorld {
    // Made before the parts, which join it.
    std::vector<ScenePart*> parts_;

public:
    // What the platform lends the scene's services besides the engine's own pieces.
    struct Devices {
        const engine::AssetReader* assets = nullptr; // icons and settings the scene reads
        engine::HapticDevice* haptics = nullptr;
        engine::TextInputDevice* textInput = nullptr;
        services::GameServicesClient* gameServices = nullptr;
        // The same client when it is our offline one, which draws its screen in the scene.
        services::OfflineGameServices* offlineGameServices = nullptr;
        // The system's Back, for a Back press with nothing of the game's open.
        std::function<void()> systemBack;
        // A platform's own advert provider; without one the scene builds the offline service
        // with its card.
        services::AdvertisingService* advertising = nullptr;
    };

    // Builds the whole scene into `scene` (not yet loaded) on the shared catalogue, which must
    // outlive it.
    GameWorld(engine::Scene& scene, content::Catalogue& catalogue, Devices devices);

    engine::Scene& GetScene() const { return scene_; }
    engine::SceneObject& MainCanvas() const { return *mainCanvas_; }
    engine::SceneObject& OverlayCanvas() const { return *overlayCanvas_; }
    content::Catalogue& GetCatalogue() const { return catalogue_; }
    game::UnlockedItemList& UnlockedElementList() { return unlockedElementList_; }
    game::UnlockedItemList& UnlockedMineralList() { return unlockedMineralList_; }
    game::SaveControl& GetSaveControl() const { return *saveControl_; }
    engine::SceneObject& GameManager() const { return *gameManager_; }
    const engine::AssetReader& Assets() const { return *devices_.assets; }
    engine::HapticDevice* Haptics() const { return devices_.haptics; }
    engine::TextInputDevice* TextInput() const { return devices_.textInput; }
    services::GameServicesClient* GameServices() const { return devices_.gameServices; }
    const std::function<void()>& SystemBack() const { return devices_.systemBack; }
    services::AdvertisingService* LentAdvertising() const { return devices_.advertising; }
    services::OfflineGameServices* OfflineGameServices() const {
        return devices_.offlineGameServices;
    }

    // The parts of the scene. Each joins parts_ as it is made, so the order here is the one
    // they are built, linked and dumped in (and their hierarchy order); adding a part is its
    // line here.
    WorkplaceScene workplace{parts_};
    ListsScene lists{parts_};
    SidePanelsScene sidePanels{parts_};
    EncyclopediaScene encyclopedia{parts_};
    DiscoveryScene discovery{parts_};
    HintsScene hints{parts_};
    SettingsScene settings{parts_};
    SearchScene search{parts_};

    // Writes the progress record, the board and the advert allowance now: the application is
    // going to the background, where a phone may end it without a quit.
    void KeepProgress();

    // Adds the game's own fields to a state dump.
    void Dump(nlohmann::json& dump) const;

private:
    void BuildProgress();

    engine::Scene& scene_;
    content::Catalogue& catalogue_;
    Devices devices_;
    engine::SceneObject* mainCanvas_ = nullptr;
    engine::SceneObject* overlayCanvas_ = nullptr;
    game::UnlockedItemList unlockedElementList_;
    game::UnlockedItemList unlockedMineralList_;
    engine::SceneObject* gameManager_ = nullptr;
    game::SaveControl* saveControl_ = nullptr;
};

} // namespace scene
