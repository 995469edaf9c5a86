#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"
#include "game/catalogue/Item.h"
#include "game/workplace/FreeArea.h"

#include <string>

namespace engine {
class SceneObject;
}

namespace game {

class ItemDataBase;
class NewMineralButton;
class SaveControl;
class SettingsControl;
class SFXManager;
class UnlockedItemList;
class UserInterface;
class Vibrator;

// Decides what a drop of one work object on another does: a shake for a pair without a recipe,
// a rising guide picture for a mineral already found, or the merge of a new mineral with its
// animation, record, cue, vibration and input lock, ending in the discovery panel.
class MergeControl : public engine::Component {
public:
    static constexpr float kMergeTime = 0.7f;
    static constexpr int64_t kVibrationMilliseconds = 250;
    // After a pair without a recipe has shaken, the dropped object slides beside its target.
    static constexpr float kSettleTime = kFreeAreaSettleTime;
    static constexpr float kSettleGap = 8;

    SettingsControl* settings = nullptr;
    SFXManager* soundManager = nullptr;
    SaveControl* saveControl = nullptr;
    engine::ObjectRef<engine::SceneObject> merge1Obj;
    engine::ObjectRef<engine::SceneObject> merge2Obj;
    const Item* mergedItem1 = nullptr;
    const Item* mergedItem2 = nullptr;
    ItemDataBase* mineralDataBase = nullptr;
    UnlockedItemList* unlockedMineralList = nullptr;
    engine::Event<MergeControl, MergeControl&> Merging;
    const Item* mergedItem = nullptr;
    UserInterface* userInterface = nullptr;
    engine::SceneObject* discoveryPanel = nullptr;
    std::string guideObjPrefab; // template name
    float offsetY = 20;
    std::string mergeCFXPrefab; // template name
    NewMineralButton* newMineralButton = nullptr;
    engine::SceneObject* gameButtonsTransform = nullptr;
    Vibrator* vibrator = nullptr;
    // The free work area, inside which a dropped object settles beside its target.
    engine::SceneObject* freeWorkArea = nullptr;

    void Events_MergeOperation(UserInterface& userInterface);
    // The midpoint of the two merged objects' anchored positions.
    engine::Vector2 CenterPos() const;
    void DiscoveryPanelOpening();
    void DestoryMergedItems(); // kept name (docs/names.md)

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnStart() override;

private:
    void NoRecipe();
    // Slides `dropped` to the nearest place beside `target` wholly inside the free area, so
    // that neither hides the other, or to the nearest free spot from there when another work
    // object lies in it.
    void SettleBeside(engine::SceneObject* dropped, engine::SceneObject* target);
    void AlreadyDiscovered(UserInterface& input);
    void NewDiscovery(UserInterface& input);
    void EmitMerge(const char* outcome, const Item* mineral) const;
    engine::Subscription mergeOperationSubscription_;
};

} // namespace game
