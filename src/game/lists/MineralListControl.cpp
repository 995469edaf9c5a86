#include "game/lists/MineralListControl.h"

#include "engine/core/RequiredLinks.h"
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

void MineralListControl::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("gameManager", gameManager)
        .Need("MergeControl on gameManager",
              gameManager && gameManager->GetComponent<MergeControl>())
        .Need("hintMarketControl", hintMarketControl)
        .Need("unlockedMineralList", unlockedMineralList)
        .Need("mineralDataBase", mineralDataBase)
        .Need("mineralScrollRect", mineralScrollRect)
        .Need("workPlaceTransfrom", workPlaceTransfrom);
}

void MineralListControl::OnStart() {
    mergeControl = gameManager->GetComponent<MergeControl>();
    mergingSubscription_ = mergeControl->Merging.Connect(
        [this](MergeControl& source) { Events_AddToList_Merge(source); });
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
    mineralScrollRect->RefreshList(shortedList);
}

void MineralListControl::Events_AddAward(HintMarketControl& source) {
    Add(source.awardItem);
    ShortKeysAlphabetically(shortedList);
    mineralScrollRect->RefreshList(shortedList);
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
    mineralScrollRect->ClearList();
    ShortKeysAlphabetically(shortedList);
    mineralScrollRect->RefreshInformation(shortedList);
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
