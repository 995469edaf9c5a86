#include "backends/sdl/TtfFonts.h"

#include "engine/storage/AssetReader.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace backends {

namespace {
// Faces stay open while drawn; sizes change with the window and with scale animations, so
// past this many they are all closed and reopened as needed.
constexpr size_t kMaxOpenFaces = 48;

TTF_Font* Open(const std::string& bytes, int pixelSize) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* font = TTF_OpenFontRW(source, 1, pixelSize);
    // Light hinting keeps advances close to the outline's, so widths grow in proportion to
    // the size and the layout measured at one size holds at another.
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    return font;
}
} // namespace

std::unique_ptr<TtfFonts> TtfFonts::Load(const engine::AssetReader& assets, std::string& error) {
    std::unique_ptr<TtfFonts> fonts(new TtfFonts());
    for (auto [file, bytes] :
         {std::pair{kRegularFile, &fonts->regular_}, std::pair{kBoldFile, &fonts->bold_}}) {
        const std::string path = assets.Where(file);
        std::string why;
        auto read = assets.Read(file, &why);
        if (!read) {
            error = "cannot find the font DejaVu Sans: " + why;
            return nullptr;
        }
        *bytes = std::move(*read);
        TTF_Font* probe = Open(*bytes, 16);
        if (!probe) {
            error = "the font " + path + " cannot be used: " + TTF_GetError();
            return nullptr;
        }
        TTF_CloseFont(probe);
    }
    return fonts;
}

TtfFonts::~TtfFonts() {
    for (auto& [key, font] : open_)
        TTF_CloseFont(font);
}

TTF_Font* TtfFonts::At(int pixelSize, bool bold, bool italic) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const auto key = std::tuple{pixelSize, bold, italic};
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    if (open_.size() >= kMaxOpenFaces) {
        for (auto& [k, font] : open_)
            TTF_CloseFont(font);
        open_.clear();
    }
    TTF_Font* font = Open(bold ? bold_ : regular_, pixelSize);
    if (!font) return nullptr;
    if (italic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    open_[key] = font;
    return font;
}

} // namespace backends
