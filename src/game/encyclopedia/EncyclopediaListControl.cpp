#include "game/encyclopedia/EncyclopediaListControl.h"

#include "engine/ui/TextLabel.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/encyclopedia/EncyclopediaScrollRect.h"
#include "game/encyclopedia/EncyclopediaStorage.h"
#include "game/search/SableInputField.h"

#include <string>

namespace game {

void EncyclopediaListControl::OnActivate() {
    if (keepPlace_) {
        keepPlace_ = false;
        UpdateText();
        return;
    }
    // Clearing a non-empty search runs the search once with the empty text.
    if (input) input->SetText("");
    if (encyclopediaScrollRect) {
        encyclopediaScrollRect->ClearList();
        if (encyclopediaScrollRect->encyclopediaStorage)
            encyclopediaScrollRect->RefreshInformation(
                encyclopediaScrollRect->encyclopediaStorage->contentList);
    }
    UpdateText();
}

void EncyclopediaListControl::UpdateText() {
    if (!discoveredText || !unlockedItemList || !itemDataBase) return;
    discoveredText->text = std::to_string(unlockedItemList->listSO.size()) + " / " +
                           std::to_string(itemDataBase->ItemList.size()) + "\nDiscovered Mineral";
}

} // namespace game
