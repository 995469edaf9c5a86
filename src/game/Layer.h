#pragma once

#include "engine/render/SortingLayers.h"

#include <array>

namespace game {

// The sorting layers the game draws on, back to front.
struct Layer {
    static constexpr engine::LayerName Background{"Background"}; // the main canvas
    static constexpr engine::LayerName WorkItem{"WorkItem"};     // work objects at rest
    static constexpr engine::LayerName Default{"Default"};       // what a finger carries
    static constexpr engine::LayerName Overlay{"Overlay"};       // panels, dialogs, service screens
    static constexpr std::array<engine::LayerName, 4> kBackToFront = {Background, WorkItem, Default,
                                                                      Overlay};

    // The order the scene draws in; a renderer without a layer draws with what a finger carries.
    static engine::SortingLayers Order() {
        return {{kBackToFront.begin(), kBackToFront.end()}, Default};
    }
};

} // namespace game
