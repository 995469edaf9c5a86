#include "game/discovery/DiscoveryPanelController.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "game/discovery/achievementprogress.h"

#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/Tag.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/discovery/Achievements.h"
#include "game/discovery/FinaleControl.h"
#include "game/encyclopedia/EncyclopediaScrollRect.h"
#include "game/encyclopedia/EncyclopediaStorage.h"
#include "game/hints/InterstitialAdsControl.h"
#include "game/lists/ElementListControl.h"
#include "game/lists/ElementScrollRect.h"
#include "game/lists/LeavingNote.h"
#include "game/lists/listsorting.h"
#include "game/workplace/UserInterface.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace game {

void DiscoveryPanelController::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("panelCollider", panelCollider)
        .Need("itemNameText", itemNameText)
        .Need("discoveredDescriptionText", discoveredDescriptionText)
        .Need("userInterface", userInterface)
        .Need("gameButtonsTransform", gameButtonsTransform)
        .Need("achievements", achievements)
        .Need("unlockedMineralList", unlockedMineralList)
        .Need("newMineralButton", newMineralButton)
        .Need("encyclopediaScrollRect", encyclopediaScrollRect)
        .Need("elementListControl", elementListControl)
        .Need("interstitialAdsControl", interstitialAdsControl)
        .Need("mineralDataBase", mineralDataBase)
        .Need("finalNoteText", finalNoteText)
        .Need("leavingNote", leavingNote);
}

void DiscoveryPanelController::OnActivate() {
    assert(item && "the discovery panel is shown without its mineral");
    // The panel lies on the shared panel collider, its backdrop.
    GetScene().overlays.Refresh();

    if (engine::SceneObject* picture = Object().Child(0))
        if (auto* image = picture->GetComponent<engine::Image>()) image->sprite = item->displayUI;
    itemNameText->text = item->itemName;
    discoveredDescriptionText->text = item->discoveredDescription;

    isOpening = true;
    GetScene().tweens.Scale(Object(), {1, 1, 1}, panelOpenTime).OnComplete(*this, [this] {
        isOpening = false;
    });
    GetScene().Events().Emit("panel",
                             {{"panel", "discovery"}, {"state", "opening"}, {"item", item->name}});

    EncyclopediaStorage& storage = *encyclopediaScrollRect->encyclopediaStorage;
    storage.ShortsMineralsInEncyclopedia(storage.contentList);
    AchivementCheck();
    ElementListShort();
    elementListControl->CheckIfGameEnd();
    TellWhatLeaves();
}

void DiscoveryPanelController::OnFrame() {
    engine::Scene& scene = GetScene();
    if (scene.input.TouchCount() < 1) return;
    engine::BoxCollider2D* hit = engine::PointQueryScreen(scene, scene.input.GetTouch(0).position);
    if (!hit || !hit->Object().CompareTag(game::Tag::UIPanelAndButtons)) return;
    StartClosing();
}

engine::OverlayStack::Overlay DiscoveryPanelController::AsOverlay() {
    return {"discovery",
            "",
            &Object(),
            [this] { return Object().ActiveInHierarchy(); },
            [this] { StartClosing(); },
            [] { return true; }};
}

void DiscoveryPanelController::StartClosing() {
    if (isOpening) return;
    isOpening = true;
    GetScene().tweens.Scale(Object(), {0, 0, 0}, panelCloseTime).OnComplete(*this, [this] {
        Close();
    });
}

void DiscoveryPanelController::Close() {
    for (engine::SceneObject* child : gameButtonsTransform->Children())
        if (auto* button = child->GetComponent<engine::Button>()) button->interactable = true;
    interstitialAdsControl->ShowInterstitialAds();
    userInterface->playerControls = true;
    Object().SetActive(false);
    // An open side panel keeps the shared collider on, or touches would reach the game under it.
    GetScene().overlays.Refresh();
    isOpening = false;
    GetScene().Events().Emit("panel", {{"panel", "discovery"}, {"state", "closed"}});
    if (finale && unlockedMineralList->listSO.size() >= mineralDataBase->ItemList.size())
        finale->Show();
}

void DiscoveryPanelController::AchivementCheck() {
    const std::array<std::vector<const Item*>*, 9> categories = {
        &rubyAndSapphireVarietyList, &mozaniteVarietyList, &oxideMineralList,
        &phosphateMineralList,       &halideMineralList,   &sulfateMineralList,
        &carbonateMineralList,       &sulfideMineralList,  &silicateMineralList};
    // The numbers reported when each list (in the order above) is empty.
    constexpr std::array<int, 9> kCategoryAchievement = {5, 6, 7, 8, 9, 10, 11, 12, 13};

    std::array<size_t, 9> lengths{};
    for (size_t c = 0; c < categories.size(); ++c)
        lengths[c] = categories[c]->size();
    const std::vector<const Item*> discovered = unlockedMineralList->listSO;
    for (const Item* mineral : discovered) {
        for (size_t c = 0; c < categories.size(); ++c) {
            std::vector<const Item*>& list = *categories[c];
            for (size_t at = 0; at < lengths[c]; ++at) {
                if (list[at] != mineral) continue;
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
                --lengths[c];
            }
        }
    }

    switch (discovered.size()) {
    case kDiscoveryMilestones[0]: achievements->UnlockAchievement(1); break;
    case kDiscoveryMilestones[1]: achievements->UnlockAchievement(2); break;
    case kDiscoveryMilestones[2]: achievements->UnlockAchievement(3); break;
    case kDiscoveryMilestones[3]: achievements->UnlockAchievement(4); break;
    default: break;
    }
    for (size_t c = 0; c < categories.size(); ++c)
        if (categories[c]->empty()) achievements->UnlockAchievement(kCategoryAchievement[c]);
}

void DiscoveryPanelController::ElementListShort() {
    elementListControl->ShortKeysAlphabetically(elementListControl->shortedList);
    elementListControl->elementScrollRect->RefreshList(elementListControl->shortedList);
}

void DiscoveryPanelController::TellWhatLeaves() {
    const std::vector<const Item*>& discovered = unlockedMineralList->listSO;
    std::vector<const Item*> products;
    lists::AddProductsOf(item, *mineralDataBase, products);
    isFinal = products.empty();
    finalNoteText->text = isFinal ? std::string(kFinalNote) : std::string();
    finalNoteText->Object().SetActive(isFinal);

    // This discovery was the last thing an ingredient still had to make, if it now has made
    // everything: the lists drop it at their next sort, which is now.
    std::vector<const Item*> ingredients = {item->merge1};
    if (item->merge2 != item->merge1) ingredients.push_back(item->merge2);
    std::vector<const Item*> elements, minerals;
    for (const Item* ingredient : ingredients) {
        if (!ingredient || !lists::HasMadeEverything(ingredient, *mineralDataBase, discovered))
            continue;
        const bool mineral =
            std::find(discovered.begin(), discovered.end(), ingredient) != discovered.end();
        (mineral ? minerals : elements).push_back(ingredient);
    }
    leavingNote->Show(elements, minerals);
}

void DiscoveryPanelController::Open() { isOpening = false; }

} // namespace game
