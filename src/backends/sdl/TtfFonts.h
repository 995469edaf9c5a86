#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine {
class AssetReader;
}

namespace backends {

// The game's two typefaces, regular and bold (italic is the font engine's slant), read once
// from the assets and opened at whatever pixel sizes are drawn. Needs SdlLibrary.
class TtfFonts {
public:
    static constexpr int kMaxPixelSize = 512;
    static constexpr const char* kRegularFile = "fonts/DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "fonts/DejaVuSans-Bold.ttf";

    // Reads both font files; nothing, with `error` naming where a file was looked for, when it
    // is missing or is not a font.
    static std::unique_ptr<TtfFonts> Load(const engine::AssetReader& assets, std::string& error);
    ~TtfFonts();
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    // The face at `pixelSize` (an em in pixels, clamped to 1..kMaxPixelSize), valid until the
    // next call; null when the font engine fails.
    TTF_Font* At(int pixelSize, bool bold, bool italic);

private:
    TtfFonts() = default;

    std::string regular_; // the files' bytes: opened faces read from them
    std::string bold_;
    std::map<std::tuple<int, bool, bool>, TTF_Font*> open_;
};

} // namespace backends
