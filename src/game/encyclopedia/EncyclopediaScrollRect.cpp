#include "game/encyclopedia/EncyclopediaScrollRect.h"

#include "engine/core/RequiredLinks.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/TextLabel.h"
#include "game/encyclopedia/DescriptionPanelControl.h"
#include "game/encyclopedia/EncyclopediaItem.h"
#include "game/encyclopedia/EncyclopediaStorage.h"
#include "game/workplace/SFXManager.h"

#include <cassert>

namespace game {

void EncyclopediaScrollRect::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("scrollView", scrollView)
        .Need("encyclopediaStorage", encyclopediaStorage)
        .Need("descriptionPanelControl", descriptionPanelControl)
        .Need("sFXManager", sFXManager);
}

void EncyclopediaScrollRect::OnStart() {
    RefreshInformation(encyclopediaStorage->contentList);
    encyclopediaStorage->ShortsMineralsInEncyclopedia(encyclopediaStorage->contentList);
}

void EncyclopediaScrollRect::RefreshList(std::vector<const Item*>& itemList) {
    ClearList();
    RefreshInformation(itemList);
    encyclopediaStorage->ShortsMineralsInEncyclopedia(itemList);
}

void EncyclopediaScrollRect::RefreshInformation(const std::vector<const Item*>& itemList) {
    itemBilgileri = std::vector<ItemBilgileri>();
    itemBilgileri.reserve(itemList.size());
    for (const Item* item : itemList)
        itemBilgileri.push_back(ItemBilgileri{item->itemName, item->displayUI, item});
    scrollView->SetFillCallback([this](engine::ListCell& cell, int index) {
        auto* entry = dynamic_cast<EncyclopediaItem*>(&cell);
        assert(entry && "the encyclopedia's cell template lacks an EncyclopediaItem");
        if (entry) ItemiGuncelle(*entry, index);
    });
    scrollView->SetRowCount(static_cast<int>(itemBilgileri.size()));
    scrollView->RefillFrom(0);
}

void EncyclopediaScrollRect::ClearList() {
    itemBilgileri.clear();
    scrollView->Clear();
}

void EncyclopediaScrollRect::ItemiGuncelle(EncyclopediaItem& cell, int index) {
    if (index < 0 || static_cast<size_t>(index) >= itemBilgileri.size()) return;
    const ItemBilgileri& row = itemBilgileri[static_cast<size_t>(index)];
    if (cell.nameText) cell.nameText->text = row.isim;
    cell.item = row.item;
    const bool unlocked = encyclopediaStorage->IsUnlocked(row.item);
    if (cell.mineralImage)
        cell.mineralImage->sprite = unlocked ? row.mineralImage : encyclopediaStorage->lockImage;
    if (auto* button = cell.Object().GetComponent<engine::Button>()) button->SetEnabled(unlocked);
    if (cell.itemYeniOlusturuldu) {
        cell.itemYeniOlusturuldu = false;
        // Reads cell.item at the press, so a reused cell opens what it shows then.
        if (cell.buton)
            cellSubscriptions_.push_back(
                cell.buton->AddListener([this, &cell] { ItemeTiklandi(cell); }));
    }
}

void EncyclopediaScrollRect::ItemeTiklandi(EncyclopediaItem& cell) {
    descriptionPanelControl->item = cell.item;
    descriptionPanelControl->Object().SetActive(true);
    sFXManager->ButtonSound();

    scrollView->RefreshVisible();
}

} // namespace game
