#include "game/search/SearchElementInput.h"

#include "engine/core/RequiredLinks.h"
#include "game/lists/ElementListControl.h"
#include "game/lists/ElementScrollRect.h"

namespace game {

void SearchElementInput::RequireLinks(engine::RequiredLinks& links) const {
    ListSearchInput::RequireLinks(links);
    links.Need("elementListControl", elementListControl)
        .Need("elementScrollRect", elementScrollRect);
}

const std::vector<const Item*>& SearchElementInput::ShortedList() const {
    return elementListControl->shortedList;
}

void SearchElementInput::Show(const std::vector<const Item*>& items) {
    elementScrollRect->ClearList();
    elementScrollRect->RefreshInformation(items);
}

std::vector<const Item*> SearchElementInput::HeldItems() const {
    std::vector<const Item*> items;
    for (const auto& [key, item] : elementListControl->contentList)
        items.push_back(item);
    return items;
}

} // namespace game
