#include "game/encyclopedia/FamilyFilter.h"

#include "engine/core/EventLog.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/search/SearchEncyclopediaInput.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_set>

namespace game {

void FamilyFilter::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("itemDataBase", itemDataBase)
        .Need("unlockedItemList", unlockedItemList)
        .Need("search", search);
}

std::vector<std::string> FamilyFilter::Categories(const ItemDataBase& minerals) {
    std::vector<std::string> categories;
    for (const Item& mineral : minerals.ItemList)
        if (std::find(categories.begin(), categories.end(), mineral.category) == categories.end())
            categories.push_back(mineral.category);
    return categories;
}

void FamilyFilter::Press(size_t index) {
    if (index >= chips.size()) return;
    const std::string& category = chips[index].category;
    selected_ = selected_ == category ? std::string() : category;
    ShowSelection();
    search->Refilter();
    nlohmann::json chosen = nullptr; // cleared
    if (!selected_.empty()) chosen = selected_;
    GetScene().Events().Emit("family", {{"category", std::move(chosen)}});
}

void FamilyFilter::Clear(bool refilter) {
    if (selected_.empty()) return;
    selected_.clear();
    ShowSelection();
    if (refilter) search->Refilter();
}

void FamilyFilter::UpdateCounts() {
    const std::unordered_set<const Item*> found(unlockedItemList->listSO.begin(),
                                                unlockedItemList->listSO.end());
    for (Chip& chip : chips) {
        chip.found = chip.total = 0;
        for (const Item& mineral : itemDataBase->ItemList) {
            if (mineral.category != chip.category) continue;
            ++chip.total;
            if (found.contains(&mineral)) ++chip.found;
        }
        if (chip.label)
            chip.label->text = chip.category + "\n" + std::to_string(chip.found) + " / " +
                               std::to_string(chip.total);
    }
}

void FamilyFilter::ShowSelection() {
    for (const Chip& chip : chips)
        if (chip.object && chip.object->Child(0))
            chip.object->Child(0)->SetActive(chip.category == selected_);
}

} // namespace game
