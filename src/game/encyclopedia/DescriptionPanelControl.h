#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/catalogue/Item.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

class ItemDataBase;
class UnlockedItemList;

// The encyclopedia page of one mineral: picture, texts, formula with subscript digits,
// physical properties, recipe and the recipes it takes part in ("what it makes"). Activating
// the panel's object fills it for `item`; the encyclopedia list hides while it is open. A
// mineral tapped on the page opens its own page, and Back returns page by page to where the
// player was on each, then to the list.
class DescriptionPanelControl : public engine::Component {
public:
    // Height of the page without rows, and of each "what it makes" row, in layout units.
    static constexpr float kBaseContentHeight = 3771;
    static constexpr float kRowHeight = 269;

    const Item* item = nullptr;
    engine::SceneObject* chemicalProperties = nullptr;
    engine::SceneObject* physicalProperties = nullptr;
    engine::Image* merge1Display = nullptr;
    engine::Image* merge2Display = nullptr;
    engine::TextLabel* itemNameText = nullptr;
    engine::TextLabel* itemDescriptionText = nullptr;
    engine::Image* encyclopediaMainDisplay = nullptr;
    engine::SceneObject* encyclopediaList = nullptr;
    engine::TextLabel* copyrightText = nullptr;
    engine::SceneObject* whatMakesParent = nullptr;
    std::string whatMakesPrefab; // a template name
    ItemDataBase* mineralDataBase = nullptr;
    UnlockedItemList* unlockedMineralList = nullptr;
    UnlockedItemList* unlockedElementList = nullptr;
    engine::SpriteRef unDiscoveredSprite;
    std::vector<const Item*> mineralList;
    engine::SceneObject* contentRect = nullptr;
    // The pages Back returns to, the latest last, each with where it was scrolled to (its
    // content's anchored y).
    struct Visit {
        const Item* item = nullptr;
        float scroll = 0;
    };
    std::vector<Visit> history;

    void OnEnableMetot();
    // Shows `next`'s page, keeping this one for Back.
    void OpenFromPage(const Item* next);
    // Bound to the page's Back button (and so to the Back key): the page before, or the list.
    void Back();
    // Encloses every digit in <sub></sub> on its own.
    static std::string Formula(std::string_view formulaItem);
    // The "Formula : " line of `item`.
    static std::string FormulaLine(const Item& item);
    void WhatMakes();

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    bool Discovered(const Item* mineral) const;
    // Row `index` of whatMakesParent, copied from the template when the authored rows run out.
    engine::SceneObject& Row(size_t index);
};

} // namespace game
