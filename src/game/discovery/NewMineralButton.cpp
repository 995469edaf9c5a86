#include "game/discovery/NewMineralButton.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/encyclopedia/DescriptionPanelControl.h"
#include "game/hints/InterstitialAdsControl.h"
#include "game/shell/ButtonsControl.h"
#include "game/workplace/SFXManager.h"
#include "game/workplace/UserInterface.h"

namespace game {

void NewMineralButton::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("Button on its object", Object().GetComponent<engine::Button>())
        .Need("descriptionPanel", descriptionPanel)
        .Need("sFXManager", sFXManager)
        .Need("buttonsControl", buttonsControl)
        .Need("colliderButton", colliderButton)
        .Need("userInterface", userInterface)
        .Need("gameButtonsTransform", gameButtonsTransform)
        .Need("interstitialAdsControl", interstitialAdsControl);
}

void NewMineralButton::OnStart() { discoverPanel = Object().Parent(); }

void NewMineralButton::OnActivate() {
    colliderButton->SetActive(true);
    auto* button = Object().GetComponent<engine::Button>();
    // Each activation subscribes afresh; the assignment ends the last one's listeners.
    controlSubscription_ = button->AddListener([this] { Control(); });
    soundSubscription_ = button->AddListener([this] { sFXManager->ButtonSound(); });
}

void NewMineralButton::Control() {
    for (engine::SceneObject* child : gameButtonsTransform->Children())
        if (auto* button = child->GetComponent<engine::Button>()) button->interactable = true;
    interstitialAdsControl->ShowInterstitialAds();
    buttonsControl->OpenEncyclopedia(0);
    buttonsControl->encyclopediaList->SetActive(false);
    if (auto* page = descriptionPanel->GetComponent<DescriptionPanelControl>()) page->item = item;
    descriptionPanel->SetActive(true);
    if (discoverPanel) { // its parent, found at its start
        // The panel may still be growing or shrinking: its tween would undo the scale of 0
        // (the next discovery would not grow from nothing) or close it a second time.
        GetScene().tweens.Kill(*discoverPanel);
        discoverPanel->SetLocalScale({0, 0, 0});
        discoverPanel->SetActive(false);
        GetScene().Events().Emit("panel", {{"panel", "discovery"}, {"state", "closed"}});
    }
    colliderButton->SetActive(false);
    userInterface->playerControls = true;
}

} // namespace game
