#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

// How long a work object slides to settle inside the free work area.
inline constexpr float kFreeAreaSettleTime = 0.25f;
// The space the game leaves between a work object it places and its neighbours.
inline constexpr float kFreeSpotGap = 8;

// Where a work object's centre may lie, in its parent's frame, for all of it to be inside the
// free work area; none when it is too big to fit.
std::optional<engine::Rect> CentresInside(const engine::SceneObject& object,
                                          const engine::SceneObject& freeArea);

// Where the game lands `object` when it, not the finger, chooses the place: the centre nearest
// `wanted` (in the parent's frame) that keeps the object wholly inside the free area and off
// every other work object beside it; with no such place, the one least covered by them.
// `wanted` itself, clamped inside, when the object does not fit at all.
engine::Vector2 NearestFreeSpot(const engine::SceneObject& object, engine::Vector2 wanted,
                                const engine::SceneObject& freeArea);

} // namespace game
