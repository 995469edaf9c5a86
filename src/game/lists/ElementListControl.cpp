#include "game/lists/ElementListControl.h"

#include "engine/core/RequiredLinks.h"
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

// The list's flags of gifts 1 to 8.
constexpr std::array<bool ElementListControl::*, gifts::kCount> kGiftFlags = {
    &ElementListControl::firstGiftGiven,   &ElementListControl::secondGiftGiven,
    &ElementListControl::thirdGiftGiven,   &ElementListControl::forthGiftGiven,
    &ElementListControl::fifthGiftGiven,   &ElementListControl::sixtyGiftGiven,
    &ElementListControl::seventyGiftGiven, &ElementListControl::eightyGiftGiven};

// The counts the list keeps, each beside where the progress record keeps it.
struct CountField {
    int32_t ElementListControl::*list;
    int32_t SaveControl::*record;
};
constexpr CountField kCountFields[] = {
    {&ElementListControl::nextQuantity, &SaveControl::nextQuantity_Save},
    {&ElementListControl::giftTakenQuantity, &SaveControl::giftTakenQuantity_Save},
    {&ElementListControl::nextQuantityObtained, &SaveControl::nextQuantityObtained_Save}};
} // namespace

void ElementListControl::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("gameManager", gameManager)
        .Need("MergeControl on gameManager",
              gameManager && gameManager->GetComponent<MergeControl>())
        .Need("hintMarketControl", hintMarketControl)
        .Need("elementDataBase", elementDataBase)
        .Need("mineralDataBase", mineralDataBase)
        .Need("unlockedMineralList", unlockedMineralList)
        .Need("unlockedElementList", unlockedElementList)
        .Need("extraElementsDataBase", extraElementsDataBase)
        .Need("workPlaceTransfrom", workPlaceTransfrom)
        .Need("elementScrollRect", elementScrollRect)
        .Need("elementPanelController", elementPanelController)
        .Need("elementRemainingText", elementRemainingText)
        .Need("giftButton", giftButton)
        .Need("saveControl", saveControl)
        .Need("endUIObject", endUIObject)
        .Need("endUIText", endUIText)
        .NeedEach("listProgressObjects", listProgressObjects);
}

void ElementListControl::OnCreate() { RestoreProgress(); }

void ElementListControl::RestoreProgress() {
    if (isRestartActive) saveControl->Restart();
    saveControl->mineralListNumerical.clear();
    unlockedMineralList->ResetProcessForMinerals();
    saveControl->elementListNumerical.clear();
    unlockedElementList->ResetProcessForElements();
    saveControl->Load();
    CopyGiftStateFromRecord();

    FillContentList();
    shortedList.clear();
    controlList.clear();
    ShortKeysAlphabetically(shortedList);
}

void ElementListControl::OnStart() {
    mergeControl = gameManager->GetComponent<MergeControl>();
    mergingSubscription_ = mergeControl->Merging.Connect(
        [this](MergeControl& source) { Events_AfterMerge_AddElement(source); });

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
            elementPanelController->newElementsList[static_cast<size_t>(k)] = element;
            saveControl->elementListNumerical.push_back(static_cast<int32_t>(position));
        }
    }
    elementPanelController->Object().SetActive(true);
    giftButton->SetActive(false);
    CheckNewElementText();
    // The check of CheckMineralQuantity without its save: the gift's elements and its flags
    // reach the file together, in the one save below, so no kill can part them.
    UpdateGiftAvailability();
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
            giftButton->SetActive(true);
        }
        break;
    }
    if (allTaken) {
        const bool allFound = count == static_cast<int>(mineralDataBase->ItemList.size());
        elementRemainingText->text = std::string(allFound ? kAllFoundText : kAllUnlockedText);
        giftButton->SetActive(false);
    }
    saveControl->nextQuantity_Save = nextQuantity;
}

void ElementListControl::CheckProgressBar() {
    for (engine::SceneObject* segment : listProgressObjects) {
        for (size_t mark = 0; mark < 2; ++mark)
            if (engine::SceneObject* child = segment->Child(mark)) child->SetActive(false);
    }
    const int segments = static_cast<int>(listProgressObjects.size());
    // The first steps take 4 to 7 minerals (the starting quantity, one more for each gift
    // taken): the segments past the step are marked unusable.
    constexpr int kFirstStep = gifts::kStartingQuantity;
    const int unusable = giftTakenQuantity >= 0 && giftTakenQuantity < kFirstStep
                             ? kFirstStep - giftTakenQuantity
                             : 0;
    auto mark = [this](int index, size_t child) {
        engine::SceneObject* segment = listProgressObjects[static_cast<size_t>(index)];
        if (engine::SceneObject* m = segment->Child(child)) m->SetActive(true);
    };
    if (unusable > 0)
        for (int i = kFirstStep + giftTakenQuantity; i < segments; ++i)
            mark(i, 1);
    const int usable = std::max(0, segments - unusable);
    const int remaining = nextQuantityObtained - DiscoveredCount();
    const int filled = remaining < 0 ? usable : std::max(0, usable - remaining);
    for (int i = 0; i < filled && i < segments; ++i)
        mark(i, 0);
}

void ElementListControl::CheckIfGameEnd() {
    if (static_cast<size_t>(DiscoveredCount()) != mineralDataBase->ItemList.size()) return;
    endUIText->text = std::string(kEndText);
    endUIObject->SetActive(true);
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
    elementScrollRect->RefreshList(shortedList);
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
    nextQuantity = gifts::kStartingQuantity;
    nextQuantityObtained = gifts::kStartingQuantity;
    for (bool ElementListControl::*gift : kGiftFlags)
        this->*gift = false;
    CheckNewElementText();
    giftButton->SetActive(false);
    AddExtraElements();
    elementScrollRect->ClearList();
    ShortKeysAlphabetically(shortedList);
    elementScrollRect->RefreshInformation(shortedList);
    CheckProgressBar();
    endUIObject->SetActive(false);
}

bool& ElementListControl::GiftFlag(int gift) {
    assert(gift >= 1 && gift <= kGiftCount && "ElementListControl: gifts are numbered 1 to 8");
    return this->*kGiftFlags[static_cast<size_t>(gift - 1)];
}

std::string ElementListControl::RemainingText(int remaining) {
    return std::string(kRemainingPrefix) + std::to_string(remaining) +
           std::string(kRemainingSuffix);
}

void ElementListControl::AddExtraElements() {
    if (extraElementsDataBase->ItemList.empty()) return;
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
    elementRemainingText->text = RemainingText(remaining);
}

void ElementListControl::CopyGiftStateFromRecord() {
    for (int gift = 1; gift <= kGiftCount; ++gift)
        GiftFlag(gift) = saveControl->GiftFlag(gift);
    for (const CountField& field : kCountFields)
        this->*field.list = saveControl->*field.record;
}

void ElementListControl::CopyGiftStateToRecord() {
    for (int gift = 1; gift <= kGiftCount; ++gift)
        saveControl->GiftFlag(gift) = GiftFlag(gift);
    for (const CountField& field : kCountFields)
        saveControl->*field.record = this->*field.list;
}

} // namespace game
