#include "game/lists/MineralListControl.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/util/Log.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/hints/HintMarketControl.h"
#include "game/lists/MineralScrollRect.h"
#include "game/lists/listsorting.h"
#include "game/workplace/MergeControl.h"

#include <cassert>

namespace game {

void MineralListControl::OnStart() {
    assert(unlockedMineralList && mineralDataBase && "MineralListControl: lists are unset");
    if (gameManager) mergeControl = gameManager->GetComponent<MergeControl>();
    assert(mergeControl && "MineralListControl: no MergeControl on the game manager");
    if (mergeControl)
        mergingSubscription_ = mergeControl->Merging.Connect(
            [this](MergeControl& source) { Events_AddToList_Merge(source); });
    if (hintMarketControl)
        awardSubscription_ = hintMarketControl->AwardingWithMineral.Connect(
            [this](HintMarketControl& source) { Events_AddAward(source); });

    contentList.clear();
    for (const Item* mineral : unlockedMineralList->listSO)
        if (mineral) contentList.emplace(mineral->name, mineral);
    shortedList.clear();
    controlList.clear();
    ShortKeysAlphabetically(shortedList);
}

void MineralListControl::Events_AddToList_Merge(MergeControl& source) {
    Add(source.mergedItem);
    if (mineralScrollRect) mineralScrollRect->RefreshList(shortedList);
}

void MineralListControl::Events_AddAward(HintMarketControl& source) {
    Add(source.awardItem);
    ShortKeysAlphabetically(shortedList);
    if (mineralScrollRect) mineralScrollRect->RefreshList(shortedList);
}

void MineralListControl::Add(const Item* mineral) {
    assert(mineral && "MineralListControl: a discovery without its mineral");
    if (!mineral) return;
    unlockedMineralList->listSO.push_back(mineral);
    if (!contentList.emplace(mineral->name, mineral).second)
        GetScene().GetLog().Warning("MineralListControl: " + mineral->name + " was already listed");
}

void MineralListControl::AfterResetGame() {
    contentList.clear();
    if (mineralScrollRect) mineralScrollRect->ClearList();
    ShortKeysAlphabetically(shortedList);
    if (mineralScrollRect) mineralScrollRect->RefreshInformation(shortedList);
}

void MineralListControl::ShortKeysAlphabetically(std::vector<const Item*>& itemList) {
    itemList.clear();
    controlList.clear();
    for (const auto& [key, item] : contentList)
        itemList.push_back(item);
    lists::RemoveExhausted(itemList, unlockedMineralList->listSO, *mineralDataBase,
                           unlockedMineralList->listSO, controlList,
                           [this](int index) { WorkPlaceObjectControlToDelete(index, 1.0f); });
}

void MineralListControl::WorkPlaceObjectControlToDelete(int number, float delayTime) {
    lists::RemoveWorkObjectsLater(*this, workPlaceTransfrom, unlockedMineralList->listSO, number,
                                  delayTime);
}

} // namespace game
