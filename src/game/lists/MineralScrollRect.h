#pragma once

#include "engine/render/Sprite.h"
#include "game/catalogue/Item.h"
#include "game/lists/ItemListView.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

class MineralListControl;

// One display row of the mineral list.
class MineralListRow {
public:
    MineralListRow(std::string isim, engine::SpriteRef mineralImage, const Item* item)
        : isim(std::move(isim)), mineralImage(std::move(mineralImage)), item(item) {}

    std::string isim;
    engine::SpriteRef mineralImage;
    const Item* item = nullptr;
};

// Feeds the mineral list's recycling scroll list: one display row per listed mineral, and the
// fill of a cell for a row.
class MineralScrollRect : public ItemListView<MineralListRow, &MineralListRow::mineralImage> {
public:
    using ItemBilgileri = MineralListRow;

    MineralListControl* mineralListControl = nullptr;

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    const std::vector<const Item*>& ShortedList() const override;
    bool NothingFoundYet() const override;

    void SortAlphabetically(std::vector<const Item*>& itemList) override;
};

} // namespace game
