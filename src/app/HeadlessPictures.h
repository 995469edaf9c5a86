#pragma once

#include "engine/text/TextMeasurer.h"

#include <memory>
#include <string>

namespace engine {
class AssetReader;
class Scene;
} // namespace engine

namespace backends {
class OffscreenRenderer;
class SdlLibrary;
class TtfFonts;
class TtfTextMeasurer;
} // namespace backends

namespace app {

// The pictures of a headless run. A run that takes any starts SDL on its offscreen driver
// and loads the fonts before the game starts, so the scene lays out with the real font and
// draws as it does in the window; other headless runs need neither.
class HeadlessPictures {
public:
    HeadlessPictures();
    ~HeadlessPictures();

    // False with `error` (naming where the fonts were looked for) when it cannot.
    bool Open(const engine::AssetReader& assets, std::string& error);
    bool IsOpen() const { return fonts_ != nullptr; }
    // The font measurer; only once open.
    engine::TextMeasurer& Text();
    // Draws the scene as it is now at its screen size and saves a PNG; returns an error text,
    // empty when saved.
    std::string Save(const engine::Scene& scene, const std::string& path);

private:
    std::unique_ptr<backends::SdlLibrary> library_;
    std::unique_ptr<backends::TtfFonts> fonts_;
    std::unique_ptr<backends::TtfTextMeasurer> text_;
    std::unique_ptr<backends::OffscreenRenderer> renderer_;
};

} // namespace app
