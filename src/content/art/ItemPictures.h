#pragma once

#include "content/art/RgbColor.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace content {

// How an element's tile looks: its symbol, atomic number and chemical family (the family
// picks the colour), as the catalogue's "displayUI" object gives them.
struct ElementLook {
    std::string symbol;
    int atomicNumber = 0;
    std::string family; // "alkali-metal", "transition-metal", "halogen", ...
};

// How a mineral's crystal looks: its habit's shape, its colours (main first), its luster, its
// crystal system and the features its page names.
struct MineralLook {
    std::string shape;                      // "cubic", "terminated-prism", "geode", ...
    std::vector<std::string> colors;        // "#rrggbb"
    std::string luster;                     // "metallic", "vitreous", "pearly", "earthy", ...
    std::string system = {};                // "Cubic", "Trigonal", ...; empty draws hexagonal forms
    std::vector<std::string> features = {}; // "striated", "play-of-colour", "schiller", ...
};

// The generated pictures of the catalogue's items, as SVG sprites keyed by `key`.
engine::SpriteRef ElementTile(const std::string& key, const ElementLook& look);
engine::SpriteRef MineralCrystal(const std::string& key, const MineralLook& look);

// The chemical families that have a colour of their own, then "" for the grey tile of any
// other.
std::vector<std::string> ElementFamilies();
// The colour of a family's tiles (grey for one without a colour of its own).
RgbColor ElementFamilyColor(const std::string& family);

// What lies under an element tile's white text, where it is lightest: the symbol's ground and
// the atomic number's, to check that both read.
struct ElementTileGrounds {
    RgbColor symbol;
    RgbColor number;
};
ElementTileGrounds ElementTileTextGrounds(const std::string& family);

} // namespace content
