#pragma once

#include "engine/render/LayerName.h"

#include <string>
#include <vector>

namespace engine {

// The drawing layers, back to front, as the game names them when it sets up its scene. A name
// not among them, the empty one included, draws on the default layer.
class SortingLayers {
public:
    // No names given: everything draws on one layer.
    SortingLayers() = default;
    // `defaultLayer` is one of `backToFront`; if it is not, the back-most layer is the default.
    SortingLayers(const std::vector<LayerName>& backToFront, LayerName defaultLayer);

    // The layer's place in the drawing order.
    int IndexOf(LayerName layer) const;
    int DefaultIndex() const { return default_; }

private:
    std::vector<std::string> backToFront_;
    int default_ = 0;
};

} // namespace engine
