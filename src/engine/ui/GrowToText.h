#pragma once

#include "engine/core/Component.h"

#include <optional>

namespace engine {

class TextLabel;

// Makes its object taller than it was authored when `label` (a child that keeps an inset from
// its edges) needs more lines than the authored height holds, as larger text does; it never
// makes it lower. The object grows away from its pivot's edge: a card pinned at its foot grows
// upwards.
class GrowToText : public Component {
public:
    TextLabel* label = nullptr;

protected:
    void OnLayout() override;

private:
    std::optional<float> authoredHeight_;
};

} // namespace engine
