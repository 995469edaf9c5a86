#pragma once

#include "content/catalogue/Catalogue.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {
class AssetReader;
}

namespace content {

// Reads elements.json, extra_elements.json, minerals.json, achievements.json and groups.json
// from one
// folder of the assets and checks every record before the game may use any of it. Item
// pictures are made here from each record's "displayUI".
class CatalogueLoader {
public:
    // How much data the game needs.
    struct Rules {
        size_t elementCount = 45; // five starting elements and eight gifts of five
        size_t extraElementCount = 5;
        size_t minimumMineralCount = 150;
        size_t achievementCount = 13;
    };

    // The catalogue, or null with `error` naming the file, the record and the field at fault.
    static std::unique_ptr<Catalogue> Load(const engine::AssetReader& assets,
                                           const std::string& folder, std::string* error);
    static std::unique_ptr<Catalogue> Load(const engine::AssetReader& assets,
                                           const std::string& folder, const Rules& rules,
                                           std::string* error);
};

} // namespace content
