#include "game/workplace/FreeArea.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/rect_utility.h"

namespace game {

std::optional<engine::Rect> CentresInside(const engine::SceneObject& object,
                                          const engine::SceneObject& freeArea) {
    if (!object.Parent()) return std::nullopt;
    const engine::Rect area = engine::WorldToLocalRect(*object.Parent(), freeArea.WorldRect());
    const engine::Rect mine = object.LocalRect();
    const engine::Rect centres{area.x + mine.width / 2, area.y + mine.height / 2,
                               area.width - mine.width, area.height - mine.height};
    if (centres.width < 0 || centres.height < 0) return std::nullopt;
    return centres;
}

} // namespace game
