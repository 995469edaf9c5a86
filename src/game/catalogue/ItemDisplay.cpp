#include "game/catalogue/ItemDisplay.h"

#include "engine/core/RequiredLinks.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

#include <cassert>

namespace game {

void ItemDisplay::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("SpriteRenderer on its object", Object().GetComponent<engine::SpriteRenderer>());
}

void ItemDisplay::OnStart() {
    // Set by whoever made the work object, after the template built it.
    assert(item && "ItemDisplay: `item` must be set before the work object's first frame");
    if (item) Object().GetComponent<engine::SpriteRenderer>()->sprite = item->displayUI;
}

} // namespace game
