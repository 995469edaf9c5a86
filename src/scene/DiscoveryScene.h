#pragma once

#include "scene/ScenePart.h"

#include <nlohmann/json.hpp>

namespace engine {
class SceneObject;
}

namespace game {
class Achievements;
class CollectionRecord;
class DiscoveryPanelController;
class FinaleControl;
class NewMineralButton;
} // namespace game

namespace services {
class AchievementBanner;
class AchievementsScreen;
class OfflineGameServices;
} // namespace services

namespace scene {

class GameWorld;

// Authors the discovery panel with its new mineral button, and the achievements reporter with
// its screen, its banner and its button in the bar.
struct DiscoveryScene : ScenePart {
    using ScenePart::ScenePart;

    void Build(GameWorld& world) override;
    void Link(GameWorld& world) override;
    void Dump(const GameWorld& world, nlohmann::json& dump) const override;

    // Carries the DiscoveryPanelController; authored hidden at scale 0.
    engine::SceneObject* discoveryPanel = nullptr;
    game::DiscoveryPanelController* discoveryPanelController = nullptr;
    game::NewMineralButton* newMineralButton = nullptr;
    game::Achievements* achievements = nullptr;
    services::AchievementsScreen* achievementsScreen = nullptr;
    engine::SceneObject* achievementsButton = nullptr;
    // "OverlayCanvas/AchievementBanner", the offline client's banner (null with a platform's
    // client, which shows its own); active while it shows.
    services::AchievementBanner* banner = nullptr;
    // "OverlayCanvas/Finale": the whole collection once the last mineral is found.
    game::FinaleControl* finale = nullptr;
    // On the game manager: the finale's figures, in their own file.
    game::CollectionRecord* collectionRecord = nullptr;

private:
    void BuildAchievements(GameWorld& world);
    void BuildAchievementsScreen(GameWorld& world, services::OfflineGameServices& client);
    void BuildBanner(GameWorld& world, services::OfflineGameServices& client);
    void BuildFinale(GameWorld& world);
};

} // namespace scene
