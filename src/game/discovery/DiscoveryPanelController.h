#pragma once

#include "engine/core/Component.h"
#include "game/catalogue/Item.h"

#include <vector>

namespace engine {
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

class Achievements;
class ElementListControl;
class EncyclopediaScrollRect;
class InterstitialAdsControl;
class NewMineralButton;
class UnlockedItemList;
class UserInterface;

// The panel that grows onto the screen for a newly discovered mineral. Opening it brings the
// encyclopedia order, the achievements and the element list up to date; a touch on the
// backdrop shrinks it away and gives the game back to the player.
class DiscoveryPanelController : public engine::Component {
public:
    const Item* item = nullptr;
    engine::SceneObject* panelCollider = nullptr;
    bool isOpening = false;
    engine::TextLabel* itemNameText = nullptr;
    engine::TextLabel* discoveredDescriptionText = nullptr;
    float panelOpenTime = 0.4f;
    float panelCloseTime = 0.3f;
    NewMineralButton* newMineralButton = nullptr;
    EncyclopediaScrollRect* encyclopediaScrollRect = nullptr;
    UserInterface* userInterface = nullptr;
    ElementListControl* elementListControl = nullptr;
    engine::SceneObject* gameButtonsTransform = nullptr;
    InterstitialAdsControl* interstitialAdsControl = nullptr;
    Achievements* achievements = nullptr;
    UnlockedItemList* unlockedMineralList = nullptr;
    // The minerals each category achievement still waits for; found ones are removed.
    std::vector<const Item*> rubyAndSapphireVarietyList;
    std::vector<const Item*> mozaniteVarietyList;
    std::vector<const Item*> oxideMineralList;
    std::vector<const Item*> phosphateMineralList;
    std::vector<const Item*> halideMineralList;
    std::vector<const Item*> sulfateMineralList;
    std::vector<const Item*> carbonateMineralList;
    std::vector<const Item*> silicateMineralList;
    std::vector<const Item*> sulfideMineralList;

    void Close();
    void AchivementCheck(); // kept name (docs/names.md)
    void ElementListShort();
    // Clears isOpening; for an animation event.
    void Open();

protected:
    void OnActivate() override;
    void OnFrame() override;
};

} // namespace game
