#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class Scene;
class SceneObject;
class Component;

// Where something draws: its layer, its order within the layer, its place in the hierarchy.
struct DrawRank {
    int layer = 0; // the place in the scene's SortingLayers
    int order = 0;
    int hierarchy = 0;
    friend auto operator<=>(const DrawRank&, const DrawRank&) = default;
};

// The layer and order of an object: those of its sprite renderer, else those of the canvas
// that draws it, else the default layer and order 0.
DrawRank LayerRankOf(const SceneObject& object);

// Builds the frame's draw list: sprite renderers and canvases sorted by layer and order (then
// hierarchy), each canvas's graphics in hierarchy order with its masks as clip rectangles.
// What cannot show is left out: whatever lies under an opaque fill over the whole screen,
// outside the screen or outside its mask.
DrawList BuildDrawList(const Scene& scene);

} // namespace engine
