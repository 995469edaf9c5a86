#pragma once

#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

#include <cstdint>

namespace game {

// A layout group that sizes all its children to one equal cell and places them in rows from
// the top-left corner, choosing the rows and columns by its fit type.
class FlexibleGridLayout : public engine::LayoutGroup {
public:
    enum class FitType { Uniform, Width, Height, FixedRows, FixedColumns };

    int32_t rows = 0;
    int32_t columbs = 0; // kept name: the column count (docs/names.md)
    engine::Vector2 cellSize{};
    engine::Vector2 spacing{};
    FitType fitType = FitType::Uniform;
    bool fitX = false;
    bool fitY = false;

protected:
    void ArrangeChildren() override;
};

} // namespace game
