#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

// How long a work object slides to settle inside the free work area.
inline constexpr float kFreeAreaSettleTime = 0.25f;

// Where a work object's centre may lie, in its parent's frame, for all of it to be inside the
// free work area; none when it is too big to fit.
std::optional<engine::Rect> CentresInside(const engine::SceneObject& object,
                                          const engine::SceneObject& freeArea);

} // namespace game
