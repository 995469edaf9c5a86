#include "game/encyclopedia/FamilyFilter.h"

#include "engine/core/EventLog.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/search/SearchEncyclopediaInput.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace game {

void FamilyFilter::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("itemDataBase", itemDataBase)
        .Need("unlockedItemList", unlockedItemList)
        .Need("search", search)
        .Need("below", below);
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
    LayOut();
}

void FamilyFilter::LayOut() {
    const size_t perRow = static_cast<size_t>(std::max(columns, 1));
    float top = 0;
    for (size_t first = 0; first < chips.size(); first += perRow) {
        const size_t end = std::min(chips.size(), first + perRow);
        float height = chipHeight;
        for (size_t i = first; i < end; ++i)
            if (chips[i].label && chips[i].object)
                height = std::max(height, std::ceil(chips[i].label->PreferredHeight(
                                              chips[i].object->RectSize().x)));
        for (size_t i = first; i < end; ++i) {
            if (!chips[i].object) continue;
            engine::RectTransform& rect = chips[i].object->Rect();
            rect.anchoredPosition.y = -top;
            rect.sizeDelta.y = height;
        }
        top += height + chipGap;
    }
    // The strip keeps its top and the viewport its foot; what the strip gains the viewport
    // gives up.
    engine::RectTransform& strip = Object().Rect();
    const float grow = (chips.empty() ? 0 : top - chipGap) - strip.sizeDelta.y;
    if (grow == 0) return;
    strip.sizeDelta.y += grow;
    strip.anchoredPosition.y -= (1 - strip.pivot.y) * grow;
    engine::RectTransform& viewport = below->Rect();
    viewport.sizeDelta.y -= grow;
    viewport.anchoredPosition.y -= viewport.pivot.y * grow;
}

void FamilyFilter::ShowSelection() {
    for (const Chip& chip : chips)
        if (chip.object && chip.object->Child(0))
            chip.object->Child(0)->SetActive(chip.category == selected_);
}

} // namespace game
