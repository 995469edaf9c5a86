#pragma once

#include "engine/render/Sprite.h"
#include "game/catalogue/Item.h"
#include "game/lists/ItemListView.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

class DisplaySettings;
class ElementListControl;

// One display row of the element list.
class ElementListRow {
public:
    ElementListRow(std::string isim, engine::SpriteRef elementImage, const Item* item)
        : isim(std::move(isim)), elementImage(std::move(elementImage)), item(item) {}

    std::string isim;
    engine::SpriteRef elementImage;
    const Item* item = nullptr;
};

// Feeds the element list's recycling scroll list: one display row per listed element, and the
// fill of a cell for a row, with the badge counting the minerals still to make with it.
class ElementScrollRect : public ItemListView<ElementListRow, &ElementListRow::elementImage> {
public:
    using ItemBilgileri = ElementListRow;

    ElementListControl* elementListControl = nullptr;
    DisplaySettings* displaySettings = nullptr; // whether the badges show; none: they do

    // The minerals not yet discovered that take `element`: the number its badge shows.
    int RecipeCount(const Item* element) const;

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    const std::vector<const Item*>& ShortedList() const override;

    void SortAlphabetically(std::vector<const Item*>& itemList) override;
    void FillBadge(ItemInfo& cell) const override;

private:
    bool BadgesOn() const;
};

} // namespace game
