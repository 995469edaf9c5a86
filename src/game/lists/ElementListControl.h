#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/util/Collation.h"
#include "game/catalogue/Item.h"
#include "game/catalogue/gifts.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

class ElementPanelController;
class ElementScrollRect;
class HintMarketControl;
class ItemDataBase;
class MergeControl;
class SaveControl;
class UnlockedItemList;

// The element list and the progression that unlocks more of it: it restores the saved progress
// when the scene is created, counts discoveries towards eight gifts of five elements, keeps the
// remaining-count label, the gift button, the eight-segment bar and the end banner, and keeps
// the visible list alphabetical without the elements no undiscovered recipe needs.
class ElementListControl : public engine::Component {
public:
    static constexpr int kGiftCount = gifts::kCount;
    static constexpr int kElementsPerGift = gifts::kElementsPerGift;
    static constexpr std::string_view kRemainingPrefix = "Unlock new elements: \n";
    static constexpr std::string_view kRemainingSuffix = " mineral remaining";
    static constexpr std::string_view kAllUnlockedText =
        "All elements unlocked!\nKeep discovering minerals";
    // Once every mineral is found there is nothing left to discover.
    static constexpr std::string_view kAllFoundText = "All elements unlocked!";
    static constexpr std::string_view kEndText =
        "All minerals discovered. For more minerals please wait new updates.";

    engine::SceneObject* gameManager = nullptr;
    MergeControl* mergeControl = nullptr;
    HintMarketControl* hintMarketControl = nullptr;
    ItemDataBase* elementDataBase = nullptr;
    ItemDataBase* mineralDataBase = nullptr;
    UnlockedItemList* unlockedMineralList = nullptr;
    UnlockedItemList* unlockedElementList = nullptr;
    ItemDataBase* extraElementsDataBase = nullptr;
    engine::SceneObject* workPlaceTransfrom = nullptr; // kept name (docs/names.md)
    // Keyed by object name, kept in the game's collation order.
    std::map<std::string, const Item*, engine::CollationLess> contentList;
    std::vector<const Item*> shortedList;
    std::vector<const Item*> controlList;
    ElementScrollRect* elementScrollRect = nullptr;
    ElementPanelController* elementPanelController = nullptr;
    engine::TextLabel* elementRemainingText = nullptr;
    engine::SceneObject* giftButton = nullptr;
    int32_t giftNo = 0;
    int32_t giftTakenQuantity = 0;
    int32_t nextQuantityObtained = gifts::kStartingQuantity;
    bool firstGiftGiven = false;
    bool secondGiftGiven = false;
    bool thirdGiftGiven = false;
    bool forthGiftGiven = false; // kept names, misspelt (docs/names.md)
    bool fifthGiftGiven = false;
    bool sixtyGiftGiven = false;
    bool seventyGiftGiven = false;
    bool eightyGiftGiven = false;
    int32_t nextQuantity = gifts::kStartingQuantity;
    SaveControl* saveControl = nullptr;
    engine::SceneObject* endUIObject = nullptr;
    engine::TextLabel* endUIText = nullptr;
    // The bar's segments; child 0 of each is its filled mark, child 1 its unavailable mark.
    std::vector<engine::SceneObject*> listProgressObjects;
    bool isRestartActive = false;

    void Events_AfterMerge_AddElement(MergeControl& mergeControl);
    void Events_AfterAd_AddElement(HintMarketControl& obj);
    // Bound to the gift button's press.
    void AddGiftElementButton();

    void CheckNewElementText();
    void CheckMineralQuantity();
    void CheckProgressBar();
    void CheckIfGameEnd();
    void AddToElementList(const Item* newElement);
    // Rebuilds itemList as the sorted visible element list.
    void ShortKeysAlphabetically(std::vector<const Item*>& itemList);
    // After delayTime seconds, removes the work objects of the element at `number` of the
    // unlocked list.
    void WorkPlaceObjectControlToDelete(int number, float delayTime);
    void AfterResetGame();

    // The gift's flag, for gift 1 to 8.
    bool& GiftFlag(int gift);
    // The label's text for `remaining` minerals.
    static std::string RemainingText(int remaining);

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnCreate() override;
    void OnStart() override;

private:
    void RestoreProgress();
    // Makes the first gift not taken available once enough minerals are discovered, or shows
    // that every gift is taken; copies nextQuantity into the record without saving it.
    void UpdateGiftAvailability();
    void AddExtraElements();
    void FillContentList();
    int DiscoveredCount() const;
    void SetRemaining(int remaining);
    // The gift progress between the list and the progress record, both ways.
    void CopyGiftStateFromRecord();
    void CopyGiftStateToRecord();

    engine::Subscription mergingSubscription_;
    engine::Subscription awardSubscription_;
};

} // namespace game
