#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/catalogue/Item.h"

namespace engine {
class SceneObject;
}

namespace game {

class ButtonsControl;
class InterstitialAdsControl;
class SFXManager;
class UserInterface;

// The discovery panel's button that leaves the panel for the new mineral's page in the
// encyclopedia.
class NewMineralButton : public engine::Component {
public:
    const Item* item = nullptr;
    engine::SceneObject* descriptionPanel = nullptr;
    SFXManager* sFXManager = nullptr;
    engine::SceneObject* discoverPanel = nullptr;
    ButtonsControl* buttonsControl = nullptr;
    engine::SceneObject* colliderButton = nullptr;
    UserInterface* userInterface = nullptr;
    engine::SceneObject* gameButtonsTransform = nullptr;
    InterstitialAdsControl* interstitialAdsControl = nullptr;

    void Control();

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnStart() override;

    void OnActivate() override;

private:
    engine::Subscription controlSubscription_;
    engine::Subscription soundSubscription_;
};

} // namespace game
