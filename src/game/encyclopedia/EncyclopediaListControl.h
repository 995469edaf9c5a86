#pragma once

#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}

namespace game {

class FamilyFilter;

class EncyclopediaScrollRect;
class ItemDataBase;
class SableInputField;
class UnlockedItemList;

// Rebuilds the encyclopedia list and its "discovered" counter each time the list is shown,
// clearing the search field first; but a list shown again on the way back from a mineral's
// page keeps the player's place: the search text, the rows it found and the scroll position.
class EncyclopediaListControl : public engine::Component {
public:
    EncyclopediaScrollRect* encyclopediaScrollRect = nullptr;
    UnlockedItemList* unlockedItemList = nullptr;
    ItemDataBase* itemDataBase = nullptr;
    engine::TextLabel* discoveredText = nullptr;
    SableInputField* input = nullptr;
    // The family chips: counted with the counter, cleared when the list starts afresh.
    FamilyFilter* familyFilter = nullptr;

    void UpdateText();
    // The next showing is a return from a page: only the counter is written.
    void KeepPlaceOnNextShow() { keepPlace_ = true; }

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnActivate() override;

private:
    bool keepPlace_ = false;
};

} // namespace game
