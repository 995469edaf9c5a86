#include "game/lists/MineralScrollRect.h"

#include "engine/core/RequiredLinks.h"
#include "game/lists/MineralListControl.h"

namespace game {

void MineralScrollRect::RequireLinks(engine::RequiredLinks& links) const {
    ItemListView::RequireLinks(links);
    links.Need("mineralListControl", mineralListControl);
}

const std::vector<const Item*>& MineralScrollRect::ShortedList() const {
    return mineralListControl->shortedList;
}

void MineralScrollRect::SortAlphabetically(std::vector<const Item*>& itemList) {
    mineralListControl->ShortKeysAlphabetically(itemList);
}

} // namespace game
