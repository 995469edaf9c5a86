#pragma once

#include "game/catalogue/Item.h"

#include <string>
#include <vector>

namespace game {

// A named family of minerals as mineralogy groups them (the garnets, the feldspars) or the
// varieties of one mineral (ruby and sapphire of corundum): a search for the name finds them.
struct MineralGroup {
    std::string name;
    std::vector<const Item*> members; // in authored order
};

} // namespace game
