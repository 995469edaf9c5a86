#pragma once

#include "engine/core/Component.h"
#include "engine/render/LayerName.h"

#include <string>

namespace engine {

// Draws its whole UI subtree in hierarchy order at its own layer and order. A root canvas
// takes the camera's canvas size every frame, so anchored children follow the screen.
class Canvas : public Component {
public:
    Canvas() { CountAs(Role::Canvas); }

    LayerName sortingLayer; // one of the scene's SortingLayers; unnamed: the default layer
    int sortingOrder = 0;

protected:
    void OnCreate() override;
    void OnLayout() override;
};

// Clips the drawing of its subtree to its own rectangle (a scroll view's viewport).
class RectMask : public Component {};

} // namespace engine
