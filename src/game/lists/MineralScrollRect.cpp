#include "game/lists/MineralScrollRect.h"

#include "engine/core/RequiredLinks.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/lists/MineralListControl.h"

namespace game {

void MineralScrollRect::RequireLinks(engine::RequiredLinks& links) const {
    ItemListView::RequireLinks(links);
    links.Need("mineralListControl", mineralListControl);
}

const std::vector<const Item*>& MineralScrollRect::ShortedList() const {
    return mineralListControl->shortedList;
}

// At the end of the game the list is empty too, every mineral used up: that is no time to say
// how to make a first one.
bool MineralScrollRect::NothingFoundYet() const {
    return mineralListControl->unlockedMineralList->listSO.empty();
}

void MineralScrollRect::SortAlphabetically(std::vector<const Item*>& itemList) {
    mineralListControl->ShortKeysAlphabetically(itemList);
}

} // namespace game
