#include "game/encyclopedia/DescriptionPanelControl.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/util/Log.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/encyclopedia/CombinationButton.h"
#include "game/encyclopedia/EncyclopediaListControl.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

engine::TextLabel* LabelOfChild(const engine::SceneObject* group, size_t index) {
    engine::SceneObject* child = group ? group->Child(index) : nullptr;
    return child ? child->GetComponent<engine::TextLabel>() : nullptr;
}

void SetText(engine::TextLabel* label, std::string text) {
    if (label) label->text = std::move(text);
}

// A slot is a picture with a CombinationButton; its child 0 carries the label.
void FillSlot(engine::SceneObject& slot, const engine::SpriteRef& picture, std::string label,
              const Item* item) {
    if (auto* image = slot.GetComponent<engine::Image>()) image->sprite = picture;
    SetText(LabelOfChild(&slot, 0), std::move(label));
    if (auto* button = slot.GetComponent<CombinationButton>()) button->item = item;
}

} // namespace

void DescriptionPanelControl::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("chemicalProperties", chemicalProperties)
        .Need("physicalProperties", physicalProperties)
        .Need("merge1Display", merge1Display)
        .Need("merge2Display", merge2Display)
        .Need("itemNameText", itemNameText)
        .Need("itemDescriptionText", itemDescriptionText)
        .Need("encyclopediaMainDisplay", encyclopediaMainDisplay)
        .Need("encyclopediaList", encyclopediaList)
        .Need("copyrightText", copyrightText)
        .Need("whatMakesParent", whatMakesParent)
        .Need("whatMakesPrefab", GetScene().HasTemplate(whatMakesPrefab))
        .Need("mineralDataBase", mineralDataBase)
        .Need("unlockedMineralList", unlockedMineralList)
        .Need("contentRect", contentRect);
}

void DescriptionPanelControl::OnCreate() {
    mineralList.clear();
    for (const Item& mineral : mineralDataBase->ItemList)
        mineralList.push_back(&mineral);
}

void DescriptionPanelControl::OnActivate() {
    OnEnableMetot();
    GetScene().Events().Emit(
        "panel",
        {{"panel", "description"}, {"state", "open"}, {"item", item ? item->name : std::string()}});
}

void DescriptionPanelControl::OpenFromPage(const Item* next) {
    if (!next || next == item) return;
    // Where its content stood, in units: the page keeps its height when it comes back, but
    // the one between may have another.
    auto* scroll = Object().GetComponent<engine::ScrollView>();
    history.push_back(
        {item, scroll && scroll->content ? scroll->content->AnchoredPosition().y : 0});
    item = next;
    OnEnableMetot();
    GetScene().Events().Emit("panel",
                             {{"panel", "description"}, {"state", "open"}, {"item", item->name}});
}

void DescriptionPanelControl::Back() {
    if (history.empty()) {
        Object().SetActive(false);
        return;
    }
    const Visit visit = history.back();
    history.pop_back();
    item = visit.item;
    OnEnableMetot();
    auto* scroll = Object().GetComponent<engine::ScrollView>();
    if (scroll && scroll->content) {
        scroll->StopMovement();
        scroll->content->SetAnchoredPosition({scroll->content->AnchoredPosition().x, visit.scroll});
    }
    GetScene().Events().Emit("panel",
                             {{"panel", "description"}, {"state", "open"}, {"item", item->name}});
}

void DescriptionPanelControl::OnDeactivate() {
    history.clear();
    if (!encyclopediaList->ActiveSelf()) {
        // Back to the list the page was opened from, as the player left it.
        if (auto* list = encyclopediaList->GetComponent<EncyclopediaListControl>())
            list->KeepPlaceOnNextShow();
        encyclopediaList->SetActive(true);
    }
    GetScene().Events().Emit("panel", {{"panel", "description"}, {"state", "closed"}});
}

void DescriptionPanelControl::OnEnableMetot() {
    encyclopediaList->SetActive(false);
    if (!item || !item->merge1 || !item->merge2) {
        // Only minerals have a page; the openers never pass anything else.
        GetScene().GetLog().Error(
            "the mineral page was opened for " +
            (item ? "\"" + item->name + "\", which has no recipe" : std::string("no item")));
        return;
    }
    if (auto* scroll = Object().GetComponent<engine::ScrollView>())
        scroll->SetVerticalNormalizedPosition(1);

    encyclopediaMainDisplay->sprite = item->displayUI;
    itemNameText->text = item->itemName;
    itemDescriptionText->text = item->description;

    FillSlot(merge1Display->Object(), item->merge1->displayUI, item->merge1->displayName,
             item->merge1);
    FillSlot(merge2Display->Object(), item->merge2->displayUI, item->merge2->displayName,
             item->merge2);

    copyrightText->text =
        item->copyright.empty() ? std::string() : "Copyright \u00a9 " + item->copyright;

    SetText(LabelOfChild(chemicalProperties, 0), "Category : " + item->category);
    SetText(LabelOfChild(chemicalProperties, 1), FormulaLine(*item));

    const std::array<std::string, 8> physical = {
        "Crystal System : " + item->crystalSystem,
        "Crystal Habit : " + item->crystalHabit,
        "Crystal Class : " + item->crystalClass,
        "Colors : " + item->colors,
        "Density : " + item->density + " g/cm<sup>3</sup>",
        "Diaphaneity : " + item->diaphaneity,
        "Mohs Hardness : " + item->mohsHardness,
        "Luster : " + item->luster,
    };
    for (size_t i = 0; i < physical.size(); ++i)
        SetText(LabelOfChild(physicalProperties, i), physical[i]);

    WhatMakes();
}

std::string DescriptionPanelControl::Formula(std::string_view formulaItem) {
    std::string marked(formulaItem);
    // Backwards, so the positions still to visit stay where they were.
    for (size_t i = marked.size(); i-- > 0;) {
        if (marked[i] < '0' || marked[i] > '9') continue;
        marked.insert(i + 1, "</sub>");
        marked.insert(i, "<sub>");
    }
    return marked;
}

std::string DescriptionPanelControl::FormulaLine(const Item& item) {
    std::string line = "Formula : " + item.exceptionFormula + Formula(item.formula);
    if (!item.waterInFormula.empty())
        line += "\u00b7" + item.waterQuantity + Formula(item.waterInFormula);
    return line;
}

bool DescriptionPanelControl::Discovered(const Item* mineral) const {
    const auto& list = unlockedMineralList->listSO;
    return std::find(list.begin(), list.end(), mineral) != list.end();
}

engine::SceneObject& DescriptionPanelControl::Row(size_t index) {
    // More recipes use this item than rows were authored: add rows rather than cut any off.
    while (whatMakesParent->ChildCount() <= index)
        GetScene().Instantiate(whatMakesPrefab, whatMakesParent);
    return *whatMakesParent->Child(index);
}

void DescriptionPanelControl::WhatMakes() {
    for (engine::SceneObject* row : whatMakesParent->Children())
        row->SetActive(true);

    size_t rows = 0;
    for (const Item* product : mineralList) {
        const Item* partner = nullptr;
        if (product->merge1 == item)
            partner = product->merge2;
        else if (product->merge2 == item)
            partner = product->merge1;
        else
            continue;
        engine::SceneObject& row = Row(rows);
        row.SetActive(true);
        if (Discovered(product)) {
            FillSlot(*row.Child(0), product->displayUI, product->displayName, product);
            FillSlot(*row.Child(1), item->displayUI, item->displayName, item);
            FillSlot(*row.Child(2), partner->displayUI, partner->displayName, partner);
        } else {
            FillSlot(*row.Child(0), unDiscoveredSprite, "Undiscovered", nullptr);
            FillSlot(*row.Child(1), item->displayUI, item->displayName, item);
            FillSlot(*row.Child(2), unDiscoveredSprite, "Undiscovered", nullptr);
        }
        ++rows;
    }
    for (size_t i = rows; i < whatMakesParent->ChildCount(); ++i)
        whatMakesParent->Child(i)->SetActive(false);

    if (auto* layout = contentRect->GetComponent<engine::LayoutElement>())
        layout->preferredHeight = kRowHeight * static_cast<float>(rows) + kBaseContentHeight;
}

} // namespace game
