#pragma once

#include <string_view>

namespace engine {

// A sorting layer a renderer or canvas draws on. Made only from the game's own list of layers
// (explicitly, from a constant), so that a misspelt layer does not compile instead of quietly
// drawing on the default one. The unnamed layer is the default.
struct LayerName {
    constexpr LayerName() = default;
    constexpr explicit LayerName(const char* name) : text(name) {}
    const char* text = "";

    friend bool operator==(LayerName a, LayerName b) {
        return std::string_view(a.text) == std::string_view(b.text);
    }
};

} // namespace engine
