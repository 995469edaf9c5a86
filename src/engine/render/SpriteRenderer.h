#pragma once

#include "engine/core/Component.h"
#include "engine/render/LayerName.h"
#include "engine/render/Sprite.h"

#include <string>

namespace engine {

// Draws a picture at its object's place, sorted by its own layer and order wherever its
// object sits in the hierarchy.
class SpriteRenderer : public Component {
public:
    SpriteRenderer() { CountAs(Role::SpriteRenderer); }

    SpriteRef sprite;
    Color color;
    LayerName sortingLayer; // one of the scene's SortingLayers; unnamed: the default layer
    int sortingOrder = 0;
    // Drawn size in the object's local units; zero takes the object's rectangle, or else the
    // sprite's natural size.
    Vector2 size{};

    Vector2 DrawSize() const;
};

} // namespace engine
