#pragma once

#include "scene/ScenePart.h"

#include <nlohmann/json.hpp>

namespace engine {
class SceneObject;
}

namespace content {
struct AdvertisingSettings;
}

namespace services {
class AdvertisingService;
class OfflineAdvertisingService;
} // namespace services

namespace game {
class AdsManager;
class AdsTimeControl;
class HintMarketControl;
class InterstitialAdsControl;
class Notification;
} // namespace game

namespace scene {

class GameWorld;

// Authors the hints panel's content, the advert allowance, the advertising bridge with its
// offline service, and the notification dialog.
struct HintsScene : ScenePart {
    using ScenePart::ScenePart;

    void Build(GameWorld& world) override;
    void Link(GameWorld& world) override;
    void Dump(const GameWorld& world, nlohmann::json& dump) const override;

    // "GameManager/Advertising": the bridge, the interstitial pacing and the hint market.
    engine::SceneObject* advertisingObject = nullptr;
    game::AdsManager* adsManager = nullptr;
    game::InterstitialAdsControl* interstitialAdsControl = nullptr;
    game::HintMarketControl* hintMarketControl = nullptr;
    // On the hints panel's body: active only while the panel is.
    game::AdsTimeControl* adsTimeControl = nullptr;
    engine::SceneObject* hintButton = nullptr;
    // "OverlayCanvas/Notification", the dialog.
    engine::SceneObject* notificationObject = nullptr;
    game::Notification* notification = nullptr;
    // The advertising service the game talks to: the platform's own, else the offline one.
    services::AdvertisingService* advertisingService = nullptr;
    // "OverlayCanvas/Advert": the offline advertising service and its full-screen card; null
    // when the platform lends its own.
    services::OfflineAdvertisingService* advertising = nullptr;
    engine::SceneObject* advertCard = nullptr;

private:
    void BuildHintsPanel(GameWorld& world);
    void BuildNotification(GameWorld& world);
    void BuildAdvert(GameWorld& world, const content::AdvertisingSettings& settings);
    // The offline service's card: its cue, its place on the overlay, its overlay entry.
    void LinkAdvert(GameWorld& world);
};

} // namespace scene
