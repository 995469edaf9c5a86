#pragma once

#include "engine/ui/ListCell.h"
#include "game/catalogue/Item.h"

namespace engine {
class Image;
class LayoutElement;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

// Binds a cell of the element or mineral list to the item it shows. The list views fill it;
// the touch input reads `item` when a drag or a double tap starts on the cell.
class ItemInfo : public engine::ListCell {
public:
    engine::TextLabel* nameText = nullptr;
    engine::Image* itemImage = nullptr;
    const Item* item = nullptr;
    engine::LayoutElement* layoutElement = nullptr;
    // The count badge on the picture (element cells: the minerals still to make with it);
    // hidden where a list shows none.
    engine::SceneObject* badge = nullptr;
    engine::TextLabel* badgeText = nullptr;
    // Cleared by the list the first time it fills this cell.
    bool itemYeniOlusturuldu = true;
};

} // namespace game
