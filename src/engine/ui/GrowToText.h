#pragma once

#include "engine/core/Component.h"

#include <optional>

namespace engine {

class TextLabel;

// Makes its object larger than it was authored when the text of `label` (a child) needs more
// room, as larger text does; it never makes it smaller than authored. Taller: the label keeps
// its inset from the object's edges and wraps to more lines; the object grows away from its
// pivot's edge, so a card pinned at its foot grows upwards. Wider: a one-line caption wider
// than the object widens it to the caption and `margin` each side, up to `maxWidth`, about its
// pivot.
class GrowToText : public Component {
public:
    enum class Direction { Taller, Wider };

    TextLabel* label = nullptr;
    Direction direction = Direction::Taller;
    float margin = 0;   // Wider: room kept each side of the caption
    float maxWidth = 0; // Wider: the most it grows to; 0 for no limit

protected:
    void OnLayout() override;

private:
    void GrowTaller();
    void GrowWider();

    std::optional<float> authoredSize_;
};

} // namespace engine
