#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/util/Collation.h"
#include "game/catalogue/Item.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class ItemDataBase;
class UnlockedItemList;

// The encyclopedia's content: every mineral of the catalogue once, discovered ones first,
// each group in collation order of the object names. Reorders a list on request.
class EncyclopediaStorage : public engine::Component {
public:
    engine::SpriteRef lockImage;
    UnlockedItemList* unlockedItemList = nullptr;
    ItemDataBase* itemDataBase = nullptr;
    std::vector<const Item*> contentList;
    // Scratch space of one ordering, keyed by object name in collation order; empty between
    // orderings. Names are unique in a loaded catalogue; should two ever meet, both keep their
    // place, in list order.
    using OrderingMap = std::multimap<std::string, const Item*, engine::CollationLess>;
    OrderingMap ContentListForOpened;
    OrderingMap ContentListForLocked;

    // Reorders `itemList` in place: discovered first, then the rest, each by object name.
    void ShortsMineralsInEncyclopedia(std::vector<const Item*>& itemList);

    // The steps of that ordering.
    void OrganizedList(const std::vector<const Item*>& itemList);
    void ShortKeysAlphabeticallyForOpens(std::vector<const Item*>& itemList);
    void ShortKeysAlphabeticallyForLocks(std::vector<const Item*>& itemList);

    bool IsUnlocked(const Item* item) const;

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnCreate() override;

private:
    static void WriteFrom(const OrderingMap& map, std::vector<const Item*>& itemList, size_t first);
};

} // namespace game
