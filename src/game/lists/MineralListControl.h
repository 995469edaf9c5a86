#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/util/Collation.h"
#include "game/catalogue/Item.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class HintMarketControl;
class ItemDataBase;
class MergeControl;
class MineralScrollRect;
class UnlockedItemList;

// The list of discovered minerals the player can drag back onto the work area: it appends each
// new discovery, keeps the list alphabetical, and drops the minerals no undiscovered recipe
// needs, clearing their work objects from the work area a second later.
class MineralListControl : public engine::Component {
public:
    engine::SceneObject* gameManager = nullptr;
    MergeControl* mergeControl = nullptr;
    HintMarketControl* hintMarketControl = nullptr;
    UnlockedItemList* unlockedMineralList = nullptr;
    ItemDataBase* mineralDataBase = nullptr;
    // Keyed by object name, kept in the game's collation order.
    std::map<std::string, const Item*, engine::CollationLess> contentList;
    std::vector<const Item*> shortedList;
    MineralScrollRect* mineralScrollRect = nullptr;
    std::vector<const Item*> controlList;
    engine::SceneObject* workPlaceTransfrom = nullptr; // kept name (docs/names.md)

    void Events_AddToList_Merge(MergeControl& mergeControl);
    void Events_AddAward(HintMarketControl& hintMarketControl);
    void AfterResetGame();
    // Rebuilds itemList as the sorted visible mineral list.
    void ShortKeysAlphabetically(std::vector<const Item*>& itemList);
    // After delayTime seconds, removes the work objects of the mineral at `number` of the
    // unlocked list.
    void WorkPlaceObjectControlToDelete(int number, float delayTime);

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnStart() override;

private:
    void Add(const Item* mineral);
    engine::Subscription mergingSubscription_;
    engine::Subscription awardSubscription_;
};

} // namespace game
