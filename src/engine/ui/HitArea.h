#pragma once

#include "engine/render/Graphic.h"

namespace engine {

// An invisible graphic that only takes presses: put on a child of a small button, it grows
// the area a finger can hit without changing what is drawn.
class HitArea : public Graphic {
public:
    void CollectDraw(DrawList& /*list*/, const std::optional<Rect>& /*clip*/) const override {}
};

} // namespace engine
