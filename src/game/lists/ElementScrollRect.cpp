#include "game/lists/ElementScrollRect.h"

#include "engine/core/RequiredLinks.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/lists/ElementListControl.h"
#include "game/lists/listsorting.h"
#include "game/shell/DisplaySettings.h"

#include <string>

namespace game {

void ElementScrollRect::RequireLinks(engine::RequiredLinks& links) const {
    ItemListView::RequireLinks(links);
    links.Need("elementListControl", elementListControl);
}

const std::vector<const Item*>& ElementScrollRect::ShortedList() const {
    return elementListControl->shortedList;
}

void ElementScrollRect::SortAlphabetically(std::vector<const Item*>& itemList) {
    elementListControl->ShortKeysAlphabetically(itemList);
}

int ElementScrollRect::RecipeCount(const Item* element) const {
    return lists::UndiscoveredUses(element, *elementListControl->mineralDataBase,
                                   elementListControl->unlockedMineralList->listSO);
}

bool ElementScrollRect::BadgesOn() const {
    return !displaySettings || displaySettings->recipeBadgesOn;
}

void ElementScrollRect::FillBadge(ItemInfo& cell) const {
    if (!cell.badge) return;
    // An element with nothing left to make leaves the list anyway: no badge saying 0.
    const int count = BadgesOn() && cell.item ? RecipeCount(cell.item) : 0;
    cell.badge->SetActive(count > 0);
    if (count > 0 && cell.badgeText) cell.badgeText->text = std::to_string(count);
}

} // namespace game
