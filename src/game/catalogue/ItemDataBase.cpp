#include "game/catalogue/ItemDataBase.h"

#include <algorithm>

namespace game {

void ItemDataBase::UpdataId() {
    for (const Item& item : ItemList) {
        if (!item.merge1 || !item.merge2) continue;
        // A later recipe for the same pair replaces an earlier one.
        GetMergedItem.Add(item.merge1, item.merge2, &item);
        GetMergedItem.Add(item.merge2, item.merge1, &item);
    }
}

int32_t ItemDataBase::IndexOf(const Item* item) const {
    // Compared as addresses: the list never moves, and an item's place in it is its index.
    const auto found = std::find_if(ItemList.begin(), ItemList.end(),
                                    [item](const Item& candidate) { return &candidate == item; });
    return found == ItemList.end() ? -1 : static_cast<int32_t>(found - ItemList.begin());
}

} // namespace game
