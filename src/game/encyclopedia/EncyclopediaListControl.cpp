#include "game/encyclopedia/EncyclopediaListControl.h"

#include "engine/core/RequiredLinks.h"
#include "engine/ui/TextLabel.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/encyclopedia/EncyclopediaScrollRect.h"
#include "game/encyclopedia/EncyclopediaStorage.h"
#include "game/encyclopedia/FamilyFilter.h"
#include "game/search/SableInputField.h"

#include <string>

namespace game {

void EncyclopediaListControl::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("encyclopediaScrollRect", encyclopediaScrollRect)
        .Need("unlockedItemList", unlockedItemList)
        .Need("itemDataBase", itemDataBase)
        .Need("input", input)
        .Need("discoveredText", discoveredText);
}

void EncyclopediaListControl::OnActivate() {
    if (keepPlace_) {
        keepPlace_ = false;
        UpdateText();
        return;
    }
    // Clearing a non-empty search runs the search once with the empty text.
    if (familyFilter) familyFilter->Clear(false);
    input->SetText("");
    encyclopediaScrollRect->ClearList();
    encyclopediaScrollRect->RefreshInformation(
        encyclopediaScrollRect->encyclopediaStorage->contentList);
    UpdateText();
}

void EncyclopediaListControl::UpdateText() {
    discoveredText->text = std::to_string(unlockedItemList->listSO.size()) + " / " +
                           std::to_string(itemDataBase->ItemList.size()) + "\nDiscovered Mineral";
    if (familyFilter) familyFilter->UpdateCounts();
}

} // namespace game
