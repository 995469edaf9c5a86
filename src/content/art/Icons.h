#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace engine {
class AssetReader;
}

namespace content {

// The UI icon `name` ("settings", "music-off", ...) from the assets' icons/`name`.svg: a white
// glyph on a transparent 64 x 64 square, to lay on coloured buttons. Null when the file is
// missing, unreadable or holds no SVG; the caller logs it with the name it asked for.
engine::SpriteRef LoadIcon(const engine::AssetReader& assets, const std::string& name);

} // namespace content
