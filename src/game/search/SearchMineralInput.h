#pragma once

#include "game/catalogue/Item.h"
#include "game/search/ListSearchInput.h"

#include <vector>

namespace game {

class MineralListControl;
class MineralScrollRect;

// The mineral list's search box: its field slides in on the search button, filters the list by
// object name as the player types, and slides away with the full list back once it loses focus.
class SearchMineralInput : public ListSearchInput {
public:
    SearchMineralInput() : ListSearchInput("mineral") {}

    MineralListControl* mineralListControl = nullptr;
    MineralScrollRect* mineralScrollRect = nullptr;

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    const std::vector<const Item*>& ShortedList() const override;

    void Show(const std::vector<const Item*>& items) override;
    std::vector<const Item*> HeldItems() const override;
};

} // namespace game
