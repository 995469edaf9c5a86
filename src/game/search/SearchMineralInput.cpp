#include "game/search/SearchMineralInput.h"

#include "engine/core/RequiredLinks.h"
#include "game/lists/MineralListControl.h"
#include "game/lists/MineralScrollRect.h"

namespace game {

void SearchMineralInput::RequireLinks(engine::RequiredLinks& links) const {
    ListSearchInput::RequireLinks(links);
    links.Need("mineralListControl", mineralListControl)
        .Need("mineralScrollRect", mineralScrollRect);
}

const std::vector<const Item*>& SearchMineralInput::ShortedList() const {
    return mineralListControl->shortedList;
}

void SearchMineralInput::Show(const std::vector<const Item*>& items) {
    mineralScrollRect->ClearList();
    mineralScrollRect->RefreshInformation(items);
}

std::vector<const Item*> SearchMineralInput::HeldItems() const {
    std::vector<const Item*> items;
    for (const auto& [key, item] : mineralListControl->contentList)
        items.push_back(item);
    return items;
}

} // namespace game
