#include "game/lists/ElementScrollRect.h"

#include "engine/core/RequiredLinks.h"
#include "game/lists/ElementListControl.h"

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

} // namespace game
