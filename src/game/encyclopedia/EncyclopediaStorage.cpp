#include "game/encyclopedia/EncyclopediaStorage.h"

#include "engine/core/RequiredLinks.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/UnlockedItemList.h"

#include <algorithm>
#include <cassert>

namespace game {

void EncyclopediaStorage::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("itemDataBase", itemDataBase).Need("unlockedItemList", unlockedItemList);
}

void EncyclopediaStorage::OnCreate() {

    contentList.clear();
    contentList.reserve(itemDataBase->ItemList.size());
    for (const Item& item : itemDataBase->ItemList)
        contentList.push_back(&item);
    ShortsMineralsInEncyclopedia(contentList);
}

bool EncyclopediaStorage::IsUnlocked(const Item* item) const {
    const auto& list = unlockedItemList->listSO;
    return std::find(list.begin(), list.end(), item) != list.end();
}

void EncyclopediaStorage::ShortsMineralsInEncyclopedia(std::vector<const Item*>& itemList) {
    OrganizedList(itemList);
    ShortKeysAlphabeticallyForOpens(itemList);
    ShortKeysAlphabeticallyForLocks(itemList);
    ContentListForOpened.clear();
    ContentListForLocked.clear();
}

void EncyclopediaStorage::OrganizedList(const std::vector<const Item*>& itemList) {
    for (const Item* item : itemList)
        if (IsUnlocked(item)) ContentListForOpened.emplace(item->name, item);
    for (const Item* item : itemList)
        if (!IsUnlocked(item)) ContentListForLocked.emplace(item->name, item);
}

void EncyclopediaStorage::ShortKeysAlphabeticallyForOpens(std::vector<const Item*>& itemList) {
    WriteFrom(ContentListForOpened, itemList, 0);
}

void EncyclopediaStorage::ShortKeysAlphabeticallyForLocks(std::vector<const Item*>& itemList) {
    WriteFrom(ContentListForLocked, itemList, ContentListForOpened.size());
}

void EncyclopediaStorage::WriteFrom(const OrderingMap& map, std::vector<const Item*>& itemList,
                                    size_t first) {
    assert(first + map.size() <= itemList.size() && "ordering maps outgrew the list");
    size_t at = first;
    for (const auto& [name, item] : map)
        itemList[at++] = item;
}

} // namespace game
