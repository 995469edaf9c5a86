#pragma once

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

// A UI component that draws inside its canvas (images, labels).
class Graphic : public Component {
public:
    Graphic() { CountAs(Role::Graphic); }

    Color color;
    // Whether a point query for UI presses may land on it.
    bool raycastTarget = true;

    // Adds this graphic's items; `clip` is the active mask rectangle.
    virtual void CollectDraw(DrawList& list, const std::optional<Rect>& clip) const = 0;
};

} // namespace engine
