#include "game/search/SearchEncyclopediaInput.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "game/encyclopedia/EncyclopediaScrollRect.h"
#include "game/encyclopedia/EncyclopediaStorage.h"
#include "game/encyclopedia/FamilyFilter.h"
#include "game/search/SableInputField.h"
#include "game/search/namefilter.h"

namespace game {

void SearchEncyclopediaInput::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("input", input)
        .Need("encyclopediaScrollRect", encyclopediaScrollRect)
        .Need("encyclopediaStorage", encyclopediaStorage);
}

void SearchEncyclopediaInput::OnStart() {

    listOfMove.clear();
    started_ = true;
}

void SearchEncyclopediaInput::Refilter() {
    if (!started_) return; // the encyclopedia fills when it starts; nothing to filter before
    FilterByNameOrFormula(encyclopediaStorage->contentList, input->Text(), listOfMove,
                          mineralGroups);
    if (familyFilter && !familyFilter->Selected().empty()) {
        const std::string& family = familyFilter->Selected();
        std::erase_if(listOfMove, [&family](const Item* item) { return item->category != family; });
    }
    encyclopediaScrollRect->RefreshList(listOfMove);
}

void SearchEncyclopediaInput::OnEdit() {
    if (!started_) return;
    Refilter();
    GetScene().Events().Emit(
        "search",
        {{"box", "encyclopedia"}, {"text", input->Text()}, {"results", listOfMove.size()}});
}

} // namespace game
