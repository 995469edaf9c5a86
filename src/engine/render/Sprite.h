#pragma once

#include "engine/core/Math.h"
#include "engine/render/SvgText.h"

#include <memory>
#include <string>

namespace engine {

// A picture: a unique key, its natural size in canvas units and its SVG source. The window
// backend rasterises the source once per drawn size; headless runs never rasterise, so a
// costly source is best made late.
struct Sprite {
    std::string key;
    Vector2 size{100, 100};
    SvgText svg;
};

using SpriteRef = std::shared_ptr<const Sprite>;

} // namespace engine
