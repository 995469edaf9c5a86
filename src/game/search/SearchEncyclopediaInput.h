#pragma once

#include "engine/core/Component.h"
#include "game/catalogue/Item.h"
#include "game/catalogue/MineralGroup.h"

#include <vector>

namespace game {

class SableInputField;
class EncyclopediaScrollRect;
class EncyclopediaStorage;
class FamilyFilter;

// The encyclopedia's search box: filters the encyclopedia by object name, group name, then formula,
// as the player types, keeping its order (discovered minerals first).
class SearchEncyclopediaInput : public engine::Component {
public:
    SableInputField* input = nullptr;
    EncyclopediaScrollRect* encyclopediaScrollRect = nullptr;
    EncyclopediaStorage* encyclopediaStorage = nullptr;
    std::vector<const Item*> listOfMove;
    // The groups whose name also finds their members, after the names; none when unset.
    const std::vector<MineralGroup>* mineralGroups = nullptr;
    // The chosen family narrows the results; none when unset.
    FamilyFilter* familyFilter = nullptr;

    // Bound to the field's text changes.
    void OnEdit();
    // Filters the grid again for the text and the chosen family, without a search event.
    void Refilter();

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnStart() override;

private:
    bool started_ = false;
};

} // namespace game
