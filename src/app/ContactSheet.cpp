#include "app/ContactSheet.h"

#include "backends/sdl/SdlLibrary.h"
#include "backends/sdl/TtfFonts.h"
#include "backends/sdl/pngfile.h"
#include "content/catalogue/Catalogue.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <memory>
#include <vector>

namespace app {

namespace {

constexpr int kCellWidth = ContactSheet::kCellWidth;
constexpr int kNameSize = 11;

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface Rasterise(const std::string& svg) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) return nullptr;
    Surface surface(
        IMG_LoadSizedSVG_RW(source, ContactSheet::kPictureSize, ContactSheet::kPictureSize));
    SDL_RWclose(source);
    return surface;
}

// Centred under the picture; a name too long for the cell is cut at its right edge.
void DrawName(SDL_Surface* sheet, TTF_Font* font, const std::string& name, int x, int y) {
    if (!font || name.empty()) return;
    Surface text(TTF_RenderUTF8_Blended(font, name.c_str(), SDL_Color{60, 56, 52, 255}));
    if (!text) return;
    SDL_Rect from{0, 0, std::min(text->w, kCellWidth - 4), text->h};
    SDL_Rect to{x + (kCellWidth - from.w) / 2, y, from.w, from.h};
    SDL_BlitSurface(text.get(), &from, sheet, &to);
}

} // namespace

std::string ContactSheet::Save(const content::Catalogue& catalogue,
                               const engine::AssetReader& assets, const std::string& path) {
    std::string error;
    const auto library = backends::SdlLibrary::Start(backends::SdlLibrary::Video::Offscreen, error);
    if (!library) return error;
    const auto fonts = backends::TtfFonts::Load(assets, error);
    if (!fonts) return error;

    std::vector<const game::Item*> items;
    for (const auto* base :
         {&catalogue.elementDataBase, &catalogue.extraElementsDataBase, &catalogue.mineralDataBase})
        for (const game::Item& item : base->ItemList)
            items.push_back(&item);
    const int rows = (static_cast<int>(items.size()) + kColumns - 1) / kColumns;
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(
        0, kColumns * kCellWidth, std::max(rows, 1) * kCellHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (!sheet) return std::string("cannot make the sheet: ") + SDL_GetError();
    // The pale ground of the game's list cells.
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 0xf3, 0xef, 0xe7));

    for (size_t i = 0; i < items.size(); ++i) {
        const game::Item& item = *items[i];
        const int x = static_cast<int>(i % kColumns) * kCellWidth;
        const int y = static_cast<int>(i / kColumns) * kCellHeight;
        if (!item.displayUI) return "the item '" + item.displayName + "' has no picture";
        const Surface picture = Rasterise(item.displayUI->svg.Text());
        if (!picture)
            return "cannot draw the picture of '" + item.displayName + "': " + SDL_GetError();
        SDL_Rect to{x + (kCellWidth - picture->w) / 2, y + 4, picture->w, picture->h};
        SDL_BlitSurface(picture.get(), nullptr, sheet.get(), &to);
        DrawName(sheet.get(), fonts->At(kNameSize, false, false), item.displayName, x,
                 y + kPictureSize + 6);
    }
    if (!backends::SavePng(sheet.get(), path, error))
        return "cannot save the contact sheet " + path + ": " + error;
    return "";
}

} // namespace app
