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
// the panel's object fills it for `item`; the encyclopedia list hides while it is open.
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

    void OnEnableMetot();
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
