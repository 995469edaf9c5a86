#pragma once

#include <string>

namespace content {
class Catalogue;
}

namespace engine {
class AssetReader;
}

namespace app {

// One picture of every item of the catalogue, element tiles first, each with its name below,
// drawn the way the game draws them (SDL_image's SVG loader, at list size) and saved as a
// PNG: the whole set at a glance, to check that no two items look alike.
class ContactSheet {
public:
    static constexpr int kPictureSize = 96;
    static constexpr int kColumns = 12;
    static constexpr int kCellWidth = kPictureSize + 24;
    static constexpr int kCellHeight = kPictureSize + 26; // the picture and its name

    // Returns an error text, empty when saved. Needs no display.
    static std::string Save(const content::Catalogue& catalogue, const engine::AssetReader& assets,
                            const std::string& path);
};

} // namespace app
