#pragma once

#include "engine/core/Component.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/TextLabel.h"
#include "game/catalogue/Item.h"
#include "game/catalogue/ItemInfo.h"

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

namespace game {

// The steps shared by the element and mineral list views: one display row per listed item, and
// the fill of a recycling list's cell for a row. `Row` is the view's row record and `image` its
// sprite field; the view supplies its list control's order and sorting.
template <class Row, engine::SpriteRef Row::*image> class ItemListView : public engine::Component {
public:
    engine::RecyclingList* scrollView = nullptr;
    std::vector<Row> itemBilgileri;
    // Shown in place of the rows while the list control's own list is empty, to say how to
    // fill it; may be null.
    engine::SceneObject* emptyNote = nullptr;

    // Shows exactly itemList, in its order.
    void RefreshInformation(const std::vector<const Item*>& itemList);
    // Clears, has the list control re-sort itemList, and shows it where the player had the list:
    // the row at the top of the view stays there, or, when it has left, its nearest neighbour
    // that is still listed.
    void RefreshList(std::vector<const Item*>& itemList);
    void ClearList();
    // The scroll list's fill of cell `i` for row `index`.
    void ItemiGuncelle(engine::ListCell& i, int index);

protected:
    // A view extends these with its list control.
    void RequireLinks(engine::RequiredLinks& links) const override {
        links.Need("scrollView", scrollView);
    }
    void OnStart() override;

    // The list control's current order.
    virtual const std::vector<const Item*>& ShortedList() const = 0;
    // Whether the list is empty because nothing has been found yet (its note says how to
    // begin), rather than because everything found has been used up.
    virtual bool NothingFoundYet() const { return ShortedList().empty(); }
    // The list control's sort.
    virtual void SortAlphabetically(std::vector<const Item*>& itemList) = 0;
    // Shows or hides the cell's badge for its item; a list without badges hides it.
    virtual void FillBadge(ItemInfo& cell) const {
        if (cell.badge) cell.badge->SetActive(false);
    }
};

template <class Row, engine::SpriteRef Row::*image> void ItemListView<Row, image>::OnStart() {
    RefreshInformation(ShortedList());
}

template <class Row, engine::SpriteRef Row::*image>
void ItemListView<Row, image>::RefreshInformation(const std::vector<const Item*>& itemList) {
    std::vector<Row> rows;
    rows.reserve(itemList.size());
    for (const Item* item : itemList)
        rows.emplace_back(item->displayName, item->displayUI, item);
    itemBilgileri = std::move(rows);
    scrollView->SetFillCallback(
        [this](engine::ListCell& cell, int row) { ItemiGuncelle(cell, row); });
    scrollView->SetRowCount(static_cast<int>(itemBilgileri.size()));
    scrollView->RefillFrom(0, false);
    // A search in an empty list finds nothing either: the note still says why.
    if (emptyNote) emptyNote->SetActive(itemList.empty() && NothingFoundYet());
}

template <class Row, engine::SpriteRef Row::*image>
void ItemListView<Row, image>::RefreshList(std::vector<const Item*>& itemList) {
    std::vector<const Item*> before;
    for (const Row& row : itemBilgileri)
        before.push_back(row.item);
    const int top = scrollView ? scrollView->RowAtViewStart() : 0;
    const float into = scrollView ? scrollView->ViewStart() - scrollView->RowStart(top) : 0;
    ClearList();
    SortAlphabetically(itemList);
    RefreshInformation(itemList);
    if (before.empty() || itemList.empty()) return;

    // The row the player looked at, else the nearest one to it that is still listed.
    const int count = static_cast<int>(before.size());
    for (int step = 0; step < count; ++step)
        for (int row : {top + step, top - step}) {
            if (row < 0 || row >= count) continue;
            const auto found = std::find(itemList.begin(), itemList.end(), before[row]);
            if (found == itemList.end()) continue;
            const int now = static_cast<int>(found - itemList.begin());
            scrollView->RefillAtDistance(scrollView->RowStart(now) + into);
            return;
        }
}

template <class Row, engine::SpriteRef Row::*image> void ItemListView<Row, image>::ClearList() {
    itemBilgileri.clear();
    if (scrollView) scrollView->Clear(); // a view may be cleared before it is linked
}

template <class Row, engine::SpriteRef Row::*image>
void ItemListView<Row, image>::ItemiGuncelle(engine::ListCell& i, int index) {
    auto* info = dynamic_cast<ItemInfo*>(&i);
    assert(info && "ItemListView: the list's cells must carry an ItemInfo");
    if (!info || index < 0 || static_cast<size_t>(index) >= itemBilgileri.size()) return;
    const Row& row = itemBilgileri[static_cast<size_t>(index)];
    if (info->nameText) info->nameText->text = row.isim;
    info->item = row.item;
    if (info->itemImage) info->itemImage->sprite = row.*image;
    if (info->itemYeniOlusturuldu) info->itemYeniOlusturuldu = false;
    FillBadge(*info);
}

} // namespace game
