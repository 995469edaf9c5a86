#include "game/lists/listsorting.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/ItemDisplay.h"

#include <algorithm>
#include <unordered_set>

namespace game::lists {

void AddProductsOf(const Item* item, const ItemDataBase& minerals,
                   std::vector<const Item*>& products) {
    for (const Item& mineral : minerals.ItemList)
        if (mineral.merge1 == item || mineral.merge2 == item) products.push_back(&mineral);
}

bool HasMadeEverything(const Item* item, const ItemDataBase& minerals,
                       const std::vector<const Item*>& discovered) {
    std::vector<const Item*> products;
    AddProductsOf(item, minerals, products);
    return std::all_of(products.begin(), products.end(), [&discovered](const Item* product) {
        return std::find(discovered.begin(), discovered.end(), product) != discovered.end();
    });
}

int UndiscoveredUses(const Item* item, const ItemDataBase& minerals,
                     const std::vector<const Item*>& discovered) {
    std::vector<const Item*> products;
    AddProductsOf(item, minerals, products);
    return static_cast<int>(
        std::count_if(products.begin(), products.end(), [&discovered](const Item* product) {
            return std::find(discovered.begin(), discovered.end(), product) == discovered.end();
        }));
}

void RemoveExhausted(std::vector<const Item*>& itemList, const std::vector<const Item*>& unlocked,
                     const ItemDataBase& minerals, const std::vector<const Item*>& discovered,
                     std::vector<const Item*>& controlList,
                     const std::function<void(int)>& removed) {
    const std::unordered_set<const Item*> found(discovered.begin(), discovered.end());
    for (size_t i = 0; i < unlocked.size(); ++i) {
        const Item* item = unlocked[i];
        AddProductsOf(item, minerals, controlList);
        const bool exhausted =
            std::none_of(controlList.begin(), controlList.end(),
                         [&found](const Item* recipe) { return !found.contains(recipe); });
        if (exhausted) {
            if (auto at = std::find(itemList.begin(), itemList.end(), item); at != itemList.end())
                itemList.erase(at);
            removed(static_cast<int>(i));
        }
        controlList.clear();
    }
}

void RemoveWorkObjectsLater(engine::Component& owner, engine::SceneObject* workPlace,
                            const std::vector<const Item*>& unlocked, int number, float delayTime) {
    if (!workPlace || number < 0 || static_cast<size_t>(number) >= unlocked.size()) return;
    const Item* expected = unlocked[static_cast<size_t>(number)];
    const std::vector<const Item*>* list = &unlocked;
    owner.GetScene().scheduler.Delay(&owner, "WorkPlaceObjectControlToDelete", delayTime,
                                     [&owner, workPlace, list, number, expected] {
                                         if (static_cast<size_t>(number) >= list->size()) return;
                                         const Item* item = (*list)[static_cast<size_t>(number)];
                                         if (item != expected) return;
                                         // Destroying waits for the end of the frame, so the scan
                                         // sees every child.
                                         for (engine::SceneObject* child : workPlace->Children()) {
                                             const ItemDisplay* display =
                                                 child->GetComponent<ItemDisplay>();
                                             if (display && display->item == item)
                                                 owner.GetScene().Destroy(child);
                                         }
                                     });
}

} // namespace game::lists
