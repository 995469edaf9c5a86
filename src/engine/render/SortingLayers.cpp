#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <utility>

namespace engine {

SortingLayers::SortingLayers(std::vector<std::string> backToFront, std::string_view defaultLayer)
    : backToFront_(std::move(backToFront)) {
    default_ = IndexOf(defaultLayer); // an unknown name reads as the back-most while default_ is 0
}

int SortingLayers::IndexOf(std::string_view name) const {
    const auto found = std::find(backToFront_.begin(), backToFront_.end(), name);
    return found == backToFront_.end() ? default_ : static_cast<int>(found - backToFront_.begin());
}

} // namespace engine
