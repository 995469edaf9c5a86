#pragma once

#include "engine/render/SortingLayers.h"

#include <array>

namespace game {

// The sorting layers the game draws on, back to front.
struct Layer {
    static constexpr const char* Background = "Background"; // the main canvas
    static constexpr const char* WorkItem = "WorkItem";     // work objects at rest
    static constexpr const char* Default = "Default";       // what a finger carries
    static constexpr const char* Overlay = "Overlay";       // panels, dialogs, service screens
    static constexpr std::array<const char*, 4> kBackToFront = {Background, WorkItem, Default,
                                                                Overlay};

    // The order the scene draws in; a renderer without a layer draws with what a finger carries.
    static engine::SortingLayers Order() {
        return {{kBackToFront.begin(), kBackToFront.end()}, Default};
    }
};

} // namespace game
