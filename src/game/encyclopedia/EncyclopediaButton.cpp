#include "game/encyclopedia/EncyclopediaButton.h"

#include "engine/core/RequiredLinks.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/encyclopedia/DescriptionPanelControl.h"
#include "game/workplace/SFXManager.h"

#include <algorithm>

namespace game {

void EncyclopediaButton::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("Button on its object", Object().GetComponent<engine::Button>())
        .Need("unlockedItemList", unlockedItemList)
        .Need("descriptionPanel", descriptionPanel)
        .Need("sFXManager", sFXManager);
}

void EncyclopediaButton::OnStart() {
    auto* button = Object().GetComponent<engine::Button>();
    openSubscription_ = button->AddListener([this] { OpenDescriptionPanel(); });
    soundSubscription_ = button->AddListener([this] { sFXManager->ButtonSound(); });
    ApplyDiscoveredState();
}

void EncyclopediaButton::OnActivate() { ApplyDiscoveredState(); }

void EncyclopediaButton::ApplyDiscoveredState() {
    const auto& list = unlockedItemList->listSO;
    const bool discovered = item && std::find(list.begin(), list.end(), item) != list.end();
    Object().GetComponent<engine::Button>()->SetEnabled(discovered);
    engine::SceneObject* picture = Object().Child(1);
    engine::SceneObject* lock = Object().Child(2);
    if (picture) {
        picture->SetActive(discovered);
        if (discovered)
            if (auto* image = picture->GetComponent<engine::Image>())
                image->sprite = item->displayUI;
    }
    if (lock) lock->SetActive(!discovered);
}

void EncyclopediaButton::OpenDescriptionPanel() {
    descriptionPanel->item = item;
    descriptionPanel->Object().SetActive(true);
}

} // namespace game
