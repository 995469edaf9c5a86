#include "game/lists/ElementListControl.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "engine/util/Log.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/ItemDisplay.h"
#include "game/catalogue/SaveControl.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/catalogue/gifts.h"
#include "game/hints/HintMarketControl.h"
#include "game/lists/ElementPanelController.h"
#include "game/lists/ElementScrollRect.h"
#include "game/lists/listsorting.h"
#include "game/workplace/MergeControl.h"

#include <algorithm>
#include <cassert>

namespace game {

namespace {
using gifts::kNextQuantity;
using gifts::kThreshold;
} // namespace

void ElementListControl::OnCreate() {
    assert(saveControl && unlockedElementList && unlockedMineralList && elementDataBase &&
           mineralDataBase && "ElementListControl: the progress record and lists are unset");
    RestoreProgress();
}

void ElementListControl::RestoreProgress() {
    if (isRestartActive) saveControl->Restart();
    saveControl->mineralListNumerical.clear();
    unlockedMineralList->ResetProcessForMinerals();
    saveControl->elementListNumerical.clear();
    unlockedElementList->ResetProcessForElements();
    saveControl->Load();

    nextQuantity = saveControl->nextQuantity_Save;
    firstGiftGiven = saveControl->firstGiftGiven_Save;
    secondGiftGiven = saveControl->secondGiftGiven_Save;
    thirdGiftGiven = saveControl->thirdGiftGiven_Save;
    forthGiftGiven = saveControl->forthGiftGiven_Save;
    fifthGiftGiven = saveControl->fifthGiftGiven_Save;
    sixtyGiftGiven = saveControl->sixtyGiftGiven_Save;
    seventyGiftGiven = saveControl->seventyGiftGiven_Save;
    eightyGiftGiven = saveControl->eightyGiftGiven_Save;
    giftTakenQuantity = saveControl->giftTakenQuantity_Save;
    nextQuantityObtained = saveControl->nextQuantityObtained_Save;

    FillContentList();
    shortedList.clear();
    controlList.clear();
    ShortKeysAlphabetically(shortedList);
}

void ElementListControl::OnStart() {
    if (gameManager) mergeControl = gameManager->GetComponent<MergeControl>();
    assert(mergeControl && "ElementListControl: no MergeControl on the game manager");
    if (mergeControl)
        mergingSubscription_ = mergeControl->Merging.Connect(
            [this](MergeControl& source) { Events_AfterMerge_AddElement(source); });
    if (hintMarketControl)
        awardSubscription_ = hintMarketControl->AwardingWithMineral.Connect(
            [this](HintMarketControl& source) { Events_AfterAd_AddElement(source); });

    const int remaining = nextQuantity - DiscoveredCount();
    if (remaining >= 1) SetRemaining(remaining);
    // The check of CheckMineralQuantity; its save only when the record changed, since the
    // record was read from the file a moment ago.
    UpdateGiftAvailability();
    saveControl->SaveIfChanged();
    AddExtraElements();
    CheckProgressBar();
    CheckIfGameEnd();
}

void ElementListControl::Events_AfterMerge_AddElement(MergeControl&) {
    CheckNewElementText();
    CheckMineralQuantity();
    CheckProgressBar();
}

void ElementListControl::Events_AfterAd_AddElement(HintMarketControl&) {
    CheckNewElementText();
    CheckMineralQuantity();
    CheckProgressBar();
}

void ElementListControl::AddGiftElementButton() {
    const int gift = giftNo;
    if (gift >= 1 && gift <= kGiftCount) {
        for (int k = 0; k < kElementsPerGift; ++k) {
            const size_t position = static_cast<size_t>(kElementsPerGift * gift + k);
            if (position >= elementDataBase->ItemList.size()) {
                GetScene().GetLog().Error("ElementListControl: gift " + std::to_string(gift) +
                                          " needs element " + std::to_string(position) +
                                          ", past the end of the element catalogue");
                break;
            }
            const Item* element = &elementDataBase->ItemList[position];
            giftTakenQuantity = gift;
            nextQuantityObtained = kNextQuantity[static_cast<size_t>(gift)];
            AddToElementList(element);
            GiftFlag(gift) = true;
            if (elementPanelController)
                elementPanelController->newElementsList[static_cast<size_t>(k)] = element;
            saveControl->elementListNumerical.push_back(static_cast<int32_t>(position));
        }
    }
    if (elementPanelController) elementPanelController->Object().SetActive(true);
    if (giftButton) giftButton->SetActive(false);
    CheckNewElementText();
    CheckMineralQuantity();
    CheckProgressBar();
    CopyGiftStateToRecord();
    saveControl->Save();
}

void ElementListControl::CheckNewElementText() {
    SetRemaining(std::max(0, nextQuantity - DiscoveredCount()));
}

void ElementListControl::CheckMineralQuantity() {
    UpdateGiftAvailability();
    saveControl->Save();
}

void ElementListControl::UpdateGiftAvailability() {
    const int count = DiscoveredCount();
    bool allTaken = true;
    for (int gift = 1; gift <= kGiftCount; ++gift) {
        if (GiftFlag(gift)) continue;
        allTaken = false;
        // Gifts come in order: only the first one not taken can be available.
        if (count >= kThreshold[static_cast<size_t>(gift)]) {
            giftNo = gift;
            nextQuantity = kNextQuantity[static_cast<size_t>(gift)];
            SetRemaining(0);
            if (giftButton) giftButton->SetActive(true);
        }
        break;
    }
    if (allTaken) {
        const bool allFound =
            mineralDataBase && count == static_cast<int>(mineralDataBase->ItemList.size());
        if (elementRemainingText)
            elementRemainingText->text = std::string(allFound ? kAllFoundText : kAllUnlockedText);
        if (giftButton) giftButton->SetActive(false);
    }
    saveControl->nextQuantity_Save = nextQuantity;
}

void ElementListControl::CheckProgressBar() {
    for (engine::SceneObject* segment : listProgressObjects) {
        if (!segment) continue;
        for (size_t mark = 0; mark < 2; ++mark)
            if (engine::SceneObject* child = segment->Child(mark)) child->SetActive(false);
    }
    const int segments = static_cast<int>(listProgressObjects.size());
    // The first steps take 4 to 7 minerals: the segments past the step are marked unusable.
    const int unusable =
        giftTakenQuantity >= 0 && giftTakenQuantity <= 3 ? 4 - giftTakenQuantity : 0;
    auto mark = [this](int index, size_t child) {
        if (engine::SceneObject* segment = listProgressObjects[static_cast<size_t>(index)])
            if (engine::SceneObject* m = segment->Child(child)) m->SetActive(true);
    };
    if (unusable > 0)
        for (int i = 4 + giftTakenQuantity; i < segments; ++i)
            mark(i, 1);
    const int usable = std::max(0, segments - unusable);
    const int remaining = nextQuantityObtained - DiscoveredCount();
    const int filled = remaining < 0 ? usable : std::max(0, usable - remaining);
    for (int i = 0; i < filled && i < segments; ++i)
        mark(i, 0);
}

void ElementListControl::CheckIfGameEnd() {
    if (static_cast<size_t>(DiscoveredCount()) != mineralDataBase->ItemList.size()) return;
    if (endUIText) endUIText->text = std::string(kEndText);
    if (endUIObject) endUIObject->SetActive(true);
}

void ElementListControl::AddToElementList(const Item* newElement) {
    assert(newElement && "AddToElementList needs an element");
    if (!newElement) return;
    if (contentList.contains(newElement->name)) {
        // Keys are unique; a second unlock of the same element would list it twice.
        GetScene().GetLog().Warning("ElementListControl: " + newElement->name +
                                    " is already unlocked; not added again");
        return;
    }
    unlockedElementList->listSO.push_back(newElement);
    contentList.emplace(newElement->name, newElement);
    ShortKeysAlphabetically(shortedList);
    if (elementScrollRect) elementScrollRect->RefreshList(shortedList);
}

void ElementListControl::ShortKeysAlphabetically(std::vector<const Item*>& itemList) {
    itemList.clear();
    controlList.clear();
    for (const auto& [key, item] : contentList)
        itemList.push_back(item);
    lists::RemoveExhausted(itemList, unlockedElementList->listSO, *mineralDataBase,
                           unlockedMineralList->listSO, controlList,
                           [this](int index) { WorkPlaceObjectControlToDelete(index, 1.0f); });
}

void ElementListControl::WorkPlaceObjectControlToDelete(int number, float delayTime) {
    lists::RemoveWorkObjectsLater(*this, workPlaceTransfrom, unlockedElementList->listSO, number,
                                  delayTime);
}

void ElementListControl::AfterResetGame() {
    FillContentList();
    giftNo = 0;
    giftTakenQuantity = 0;
    nextQuantity = 4;
    nextQuantityObtained = 4;
    for (int gift = 1; gift <= kGiftCount; ++gift)
        GiftFlag(gift) = false;
    CheckNewElementText();
    if (giftButton) giftButton->SetActive(false);
    AddExtraElements();
    if (elementScrollRect) elementScrollRect->ClearList();
    ShortKeysAlphabetically(shortedList);
    if (elementScrollRect) elementScrollRect->RefreshInformation(shortedList);
    CheckProgressBar();
    if (endUIObject) endUIObject->SetActive(false);
}

bool& ElementListControl::GiftFlag(int gift) {
    switch (gift) {
    case 1: return firstGiftGiven;
    case 2: return secondGiftGiven;
    case 3: return thirdGiftGiven;
    case 4: return forthGiftGiven;
    case 5: return fifthGiftGiven;
    case 6: return sixtyGiftGiven;
    case 7: return seventyGiftGiven;
    default:
        assert(gift == 8 && "ElementListControl: gifts are numbered 1 to 8");
        return eightyGiftGiven;
    }
}

std::string ElementListControl::RemainingText(int remaining) {
    return std::string(kRemainingPrefix) + std::to_string(remaining) +
           std::string(kRemainingSuffix);
}

void ElementListControl::AddExtraElements() {
    if (!extraElementsDataBase || extraElementsDataBase->ItemList.empty()) return;
    const auto& unlocked = unlockedElementList->listSO;
    const Item* first = &extraElementsDataBase->ItemList.front();
    if (std::find(unlocked.begin(), unlocked.end(), first) != unlocked.end()) return;
    for (const Item& extra : extraElementsDataBase->ItemList)
        AddToElementList(&extra);
}

void ElementListControl::FillContentList() {
    contentList.clear();
    for (const Item* element : unlockedElementList->listSO)
        if (element) contentList.emplace(element->name, element);
}

int ElementListControl::DiscoveredCount() const {
    return static_cast<int>(unlockedMineralList->listSO.size());
}

void ElementListControl::SetRemaining(int remaining) {
    if (elementRemainingText) elementRemainingText->text = RemainingText(remaining);
}

void ElementListControl::CopyGiftStateToRecord() {
    saveControl->firstGiftGiven_Save = firstGiftGiven;
    saveControl->secondGiftGiven_Save = secondGiftGiven;
    saveControl->thirdGiftGiven_Save = thirdGiftGiven;
    saveControl->forthGiftGiven_Save = forthGiftGiven;
    saveControl->fifthGiftGiven_Save = fifthGiftGiven;
    saveControl->sixtyGiftGiven_Save = sixtyGiftGiven;
    saveControl->seventyGiftGiven_Save = seventyGiftGiven;
    saveControl->eightyGiftGiven_Save = eightyGiftGiven;
    saveControl->giftTakenQuantity_Save = giftTakenQuantity;
    saveControl->nextQuantityObtained_Save = nextQuantityObtained;
}

} // namespace game
