#pragma once

#include "game/catalogue/Item.h"
#include "game/catalogue/MultiKeyDictionary.h"

#include <cstdint>
#include <vector>

namespace game {

// One catalogue of items in authored order, with the recipe table that says which item two
// ingredients make. Only the mineral catalogue's table is ever filled.
class ItemDataBase {
public:
    ItemDataBase() = default;
    // Items and the table point into ItemList, so a catalogue never moves or copies.
    ItemDataBase(const ItemDataBase&) = delete;
    ItemDataBase& operator=(const ItemDataBase&) = delete;

    // Fills GetMergedItem from the ingredients of ItemList, both orders of every pair. Running
    // it again stores the same pairs again.
    void UpdataId(); // kept name (docs/names.md)

    // The catalogue index of an item of this list (what the save file stores), or -1 for an item
    // that is not one of them.
    int32_t IndexOf(const Item* item) const;

    // A position in this list is the item's catalogue index, which the save file stores.
    std::vector<Item> ItemList;
    MultiKeyDictionary<const Item*, const Item*, const Item*> GetMergedItem;
};

} // namespace game
