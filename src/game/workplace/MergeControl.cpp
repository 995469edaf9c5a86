#include "game/workplace/MergeControl.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/rect_utility.h"
#include "engine/util/Log.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/ItemDisplay.h"
#include "game/catalogue/SaveControl.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/discovery/DiscoveryPanelController.h"
#include "game/discovery/NewMineralButton.h"
#include "game/shell/SettingsControl.h"
#include "game/workplace/SFXManager.h"
#include "game/workplace/UserInterface.h"
#include "game/workplace/Vibrator.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
const Item* ItemOf(const engine::SceneObject* object) {
    const ItemDisplay* display = object ? object->GetComponent<ItemDisplay>() : nullptr;
    return display ? display->item : nullptr;
}
} // namespace

void MergeControl::RequireLinks(engine::RequiredLinks& links) const {
    const engine::Scene& scene = GetScene();
    links.Need("settings", settings)
        .Need("soundManager", soundManager)
        .Need("saveControl", saveControl)
        .Need("mineralDataBase", mineralDataBase)
        .Need("unlockedMineralList", unlockedMineralList)
        .Need("userInterface", userInterface)
        .Need("discoveryPanel", discoveryPanel)
        .Need("guideObjPrefab", scene.HasTemplate(guideObjPrefab))
        .Need("mergeCFXPrefab", scene.HasTemplate(mergeCFXPrefab))
        .Need("gameButtonsTransform", gameButtonsTransform)
        .Need("vibrator", vibrator);
}

void MergeControl::OnStart() {
    mergeOperationSubscription_ = userInterface->MergeOperation.Connect(
        [this](UserInterface& input) { Events_MergeOperation(input); });
    mineralDataBase->UpdataId();
}

void MergeControl::Events_MergeOperation(UserInterface& input) {
    // A duplicating double tap is under way: that touch is not a merge.
    if (input.doubleTapObjectForDuplicate) return;
    merge1Obj = input.merge1Object;
    merge2Obj = input.merge2Object;
    mergedItem1 = ItemOf(merge1Obj.Get());
    mergedItem2 = ItemOf(merge2Obj.Get());
    if (!merge1Obj || !merge2Obj || !mergedItem1 || !mergedItem2) {
        GetScene().GetLog().Warning("MergeControl: a merge request without two work objects");
        merge1Obj.Reset();
        merge2Obj.Reset();
        return;
    }

    if (!mineralDataBase->GetMergedItem.ContainsKey(mergedItem1, mergedItem2)) {
        NoRecipe();
        return;
    }
    mergedItem = mineralDataBase->GetMergedItem.At(mergedItem1, mergedItem2);
    const auto& found = unlockedMineralList->listSO;
    if (std::find(found.begin(), found.end(), mergedItem) != found.end())
        AlreadyDiscovered(input);
    else
        NewDiscovery(input);
}

void MergeControl::NoRecipe() {
    engine::Scene& scene = GetScene();
    scene.tweens
        .ShakeAnchoredPosition(*merge1Obj,
                               {.duration = 0.3f,
                                .strength = {15, 0},
                                .vibrato = 20,
                                .randomness = 0,
                                .snapping = false,
                                .fadeOut = true},
                               scene.random)
        .OnComplete(*this, [this, dropped = merge1Obj, target = merge2Obj] {
            SettleBeside(dropped.Get(), target.Get());
        });
    EmitMerge("none", nullptr);
    merge1Obj.Reset();
    merge2Obj.Reset();
    soundManager->MergeFailSound();
}

void MergeControl::SettleBeside(engine::SceneObject* dropped, engine::SceneObject* target) {
    if (!dropped || !target || !freeWorkArea || dropped->IsDestroyPending()) return;
    const std::optional<engine::Rect> centres = CentresInside(*dropped, *freeWorkArea);
    if (!centres) return;
    const engine::Rect mine = dropped->LocalRect();
    const engine::Rect theirs = target->LocalRect();
    const engine::Vector2 from = dropped->AnchoredPosition();
    const engine::Vector2 beside = target->AnchoredPosition();
    const engine::Vector2 reach{(mine.width + theirs.width) / 2 + kSettleGap,
                                (mine.height + theirs.height) / 2 + kSettleGap};
    const float x = std::clamp(from.x, centres->x, centres->Right());
    const float y = std::clamp(from.y, centres->y, centres->Top());
    const engine::Vector2 places[] = {{beside.x + reach.x, y},
                                      {beside.x - reach.x, y},
                                      {x, beside.y + reach.y},
                                      {x, beside.y - reach.y}};
    engine::Vector2 wanted{x, y};
    float bestDistance = INFINITY;
    for (const engine::Vector2& place : places) {
        if (!centres->Contains(place)) continue;
        const float distance = std::hypot(place.x - from.x, place.y - from.y);
        if (distance < bestDistance) {
            wanted = place;
            bestDistance = distance;
        }
    }
    // Beside the target, unless another object already lies there: then the nearest free spot.
    const engine::Vector2 spot = NearestFreeSpot(*dropped, wanted, *freeWorkArea);
    if (spot != from) GetScene().tweens.AnchoredPosition(*dropped, spot, kSettleTime);
}

void MergeControl::AlreadyDiscovered(UserInterface& input) {
    engine::Scene& scene = GetScene();
    engine::SceneObject* canvas = input.canvas;
    const engine::Input& touches = scene.input;
    const engine::Vector2 screen =
        touches.TouchCount() > 0 ? touches.GetTouch(0).position : touches.PointerPosition();
    const engine::Vector2 local =
        engine::ScreenToLocalPoint(*canvas, screen, scene.camera).value_or(engine::Vector2{});

    engine::SceneObject& guide = scene.Instantiate(guideObjPrefab, canvas);
    guide.SetLocalRotation(0);
    guide.SetWorldPosition(canvas->TransformPoint(engine::Vector3(local)));
    guide.SetAnchoredPosition(guide.AnchoredPosition() + engine::Vector2{0, offsetY});
    if (auto* display = guide.GetComponent<ItemDisplay>()) display->item = mergedItem;
    guide.SetName(mergedItem->itemName);
    guide.SetParent(input.workPlace, true);
    scene.tweens.AnchoredY(guide, guide.AnchoredPosition().y + 10, 0.5f)
        .SetEase(engine::Ease::OutSine);
    EmitMerge("known", mergedItem);
    soundManager->MergeHasDoneBeforeSound();
    // The pair stays apart, the dropped item beside its target, as after a failed merge.
    SettleBeside(merge1Obj.Get(), merge2Obj.Get());
}

void MergeControl::NewDiscovery(UserInterface& input) {
    engine::Scene& scene = GetScene();
    engine::SceneObject& effect = scene.Instantiate(mergeCFXPrefab, input.workPlace);
    effect.SetLocalScale({120, 120, 120});
    effect.SetAnchoredPosition(CenterPos());

    input.CreateWorkObject(mergedItem);

    // The four tweens end in the same frame; their completions run in this order, so the
    // lists hear of the mineral before the discovery panel opens on it.
    scene.tweens.AnchoredPosition(*merge1Obj, CenterPos(), kMergeTime);
    scene.tweens.AnchoredPosition(*merge2Obj, CenterPos(), kMergeTime).OnComplete(*this, [this] {
        Merging.Raise(*this);
    });
    scene.tweens.Scale(*merge1Obj, {0, 0, 0}, kMergeTime).OnComplete(*this, [this] {
        DiscoveryPanelOpening();
    });
    scene.tweens.Scale(*merge2Obj, {0, 0, 0}, kMergeTime).OnComplete(*this, [this] {
        DestoryMergedItems();
    });

    if (newMineralButton) newMineralButton->item = mergedItem;
    saveControl->mineralListNumerical.push_back(mineralDataBase->IndexOf(mergedItem));
    EmitMerge("new", mergedItem);
    soundManager->MergeSuccessSound();
    if (settings->isVibrationOn) vibrator->Vibrate(kVibrationMilliseconds);

    input.playerControls = false;
    for (engine::SceneObject* child : gameButtonsTransform->Children())
        if (auto* button = child->GetComponent<engine::Button>()) button->interactable = false;
}

engine::Vector2 MergeControl::CenterPos() const {
    const engine::Vector2 a = merge1Obj ? merge1Obj->AnchoredPosition() : engine::Vector2{};
    const engine::Vector2 b = merge2Obj ? merge2Obj->AnchoredPosition() : engine::Vector2{};
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

void MergeControl::DiscoveryPanelOpening() {
    if (auto* controller = discoveryPanel->GetComponent<DiscoveryPanelController>())
        controller->item = mergedItem;
    discoveryPanel->SetActive(true);
    if (newMineralButton) newMineralButton->Object().SetActive(true);
}

void MergeControl::DestoryMergedItems() {
    engine::Scene& scene = GetScene();
    if (engine::SceneObject* first = merge1Obj.Get()) scene.Destroy(first);
    if (engine::SceneObject* second = merge2Obj.Get()) scene.Destroy(second);
    merge1Obj.Reset();
    merge2Obj.Reset();
}

void MergeControl::EmitMerge(const char* outcome, const Item* mineral) const {
    GetScene().Events().Emit(
        "merge", {{"outcome", outcome},
                  {"item1", mergedItem1 ? mergedItem1->name : ""},
                  {"item2", mergedItem2 ? mergedItem2->name : ""},
                  {"mineral", mineral ? nlohmann::json(mineral->name) : nlohmann::json(nullptr)}});
}

} // namespace game
