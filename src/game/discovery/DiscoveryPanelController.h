#pragma once

#include "engine/core/Component.h"
#include "engine/ui/OverlayStack.h"
#include "game/catalogue/Item.h"

#include <string_view>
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
class ItemDataBase;
class LeavingNote;
class NewMineralButton;
class FinaleControl;
class UnlockedItemList;
class UserInterface;

// The panel that grows onto the screen for a newly discovered mineral. Opening it brings the
// encyclopedia order, the achievements and the element list up to date; a touch on the
// backdrop shrinks it away and gives the game back to the player. It also says what the
// lists are about to do: a final mineral (one that makes nothing) gets a line of its own, and
// the ingredients that have now made everything they can get a note over the footer.
class DiscoveryPanelController : public engine::Component {
public:
    static constexpr std::string_view kFinalNote =
        "A final mineral: it makes nothing more. It stays in your encyclopedia.";

    const Item* item = nullptr;
    // The shared panel collider, the panel's backdrop: the scene's overlay stack keeps it on
    // while the panel shows.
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
    // Shown as the last mineral's panel closes; may be null.
    FinaleControl* finale = nullptr;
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
    // What the panel needs to tell a final mineral and the ingredients leaving their lists.
    ItemDataBase* mineralDataBase = nullptr;
    engine::TextLabel* finalNoteText = nullptr; // shown only for a final mineral
    LeavingNote* leavingNote = nullptr;
    bool isFinal = false;

    // Starts shrinking the panel away, as a touch on its backdrop does; not while it grows or
    // shrinks already.
    void StartClosing();
    // The panel as an overlay of the scene's stack: it lies on the shared panel collider, and
    // Back closes it as a touch on its backdrop does.
    engine::OverlayStack::Overlay AsOverlay();
    void Close();
    void AchivementCheck(); // kept name (docs/names.md)
    void ElementListShort();
    // The final line, and the note for the ingredients that leave their lists now.
    void TellWhatLeaves();
    // Clears isOpening; for an animation event.
    void Open();

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnActivate() override;
    void OnFrame() override;
};

} // namespace game
