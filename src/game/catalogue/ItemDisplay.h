#pragma once

#include "engine/core/Component.h"
#include "game/catalogue/Item.h"

namespace game {

// Binds a work object to the item it shows: on its first frame the object's sprite renderer
// takes the item's picture. The creator sets `item` before that frame.
class ItemDisplay : public engine::Component {
public:
    const Item* item = nullptr;

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnStart() override;
};

} // namespace game
