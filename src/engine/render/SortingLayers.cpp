#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

SortingLayers::SortingLayers(const std::vector<LayerName>& backToFront, LayerName defaultLayer) {
    for (const LayerName layer : backToFront)
        backToFront_.emplace_back(layer.text);
    default_ = IndexOf(defaultLayer); // an unknown name reads as the back-most while default_ is 0
}

int SortingLayers::IndexOf(LayerName layer) const {
    const auto found = std::find(backToFront_.begin(), backToFront_.end(), layer.text);
    return found == backToFront_.end() ? default_ : static_cast<int>(found - backToFront_.begin());
}

} // namespace engine
