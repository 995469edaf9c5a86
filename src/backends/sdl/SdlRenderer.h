#pragma once

#include "backends/sdl/TextureCache.h"
#include "engine/render/DrawList.h"

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct SDL_Rect;
struct SDL_FRect;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {
class Camera;
class Log;
} // namespace engine

namespace backends {

class TtfFonts;

// Draws the engine's draw list with an SDL renderer, world to screen through the camera:
// sprites rasterised from their SVG at the pixel size drawn, fills with rounded corners, text
// runs from their baselines, each within its mask and the camera's viewport (the rest of
// the screen is letterbox black). Text runs draw in their own colours.
class SdlRenderer {
public:
    static constexpr size_t kSpriteBudget = 96u << 20; // bytes of sprite textures kept
    static constexpr size_t kTextBudget = 24u << 20;
    static constexpr int kMaxTextureSide = 4096;

    // How a picture or text drawn at a new size is drawn while its size keeps changing (a panel
    // growing): rasterised at once, or drawn from a texture made at a size near it until the
    // size holds for two frames. Pictures and screenshots want the first; the window, the
    // second, so that a growing panel does not rasterise its pictures and texts every frame.
    enum class Resizing { Exact, StandIn };

    SdlRenderer(SDL_Renderer* renderer, TtfFonts& fonts, engine::Log& log,
                Resizing resizing = Resizing::StandIn);

    void Draw(const engine::DrawList& list, const engine::Camera& camera);
    // The picture drawn last, before it is presented, as a new 32-bit surface (the caller
    // frees it); null with `error` when the renderer cannot read it back.
    SDL_Surface* ReadPixels(std::string& error) const;
    // Forgets every texture, for when the device has lost them.
    void DropTextures();

    size_t SpriteTextureCount() const { return sprites_.Count(); }
    size_t TextTextureCount() const { return texts_.Count(); }

private:
    void DrawSprite(const engine::DrawItem& item, const engine::Camera& camera);
    void DrawFill(const engine::DrawItem& item, const engine::Camera& camera);
    void DrawText(const engine::DrawItem& item, const engine::Camera& camera);
    // Whether a box (turned by `rotation` about its centre) misses the current clip entirely.
    bool Outside(const SDL_FRect& rect, float rotation) const;
    SDL_Rect ClipRect() const; // clip_ as SDL takes it
    const TextureCache::Entry& SpriteTexture(const engine::Sprite& sprite, int width, int height);
    const TextureCache::Entry* TextTexture(const engine::TextRun& run, int pixelSize);
    // A texture of the same picture or text (`base`) that can stand in for `key`, which is
    // not made, at `size` (a width or a font's pixel size); null when it should be made now.
    const TextureCache::Entry* StandIn(TextureCache& cache, const std::string& base,
                                       const std::string& key, int size);
    void Made(const std::string& base, const std::string& key, int size);

    SDL_Renderer* renderer_;
    TtfFonts& fonts_;
    engine::Log& log_;
    TextureCache sprites_{kSpriteBudget};
    TextureCache texts_{kTextBudget};
    std::set<std::string> reported_; // sprite keys and texts already logged as undrawable
    Resizing resizing_;
    struct MadeTexture {
        std::string key;
        int size = 0;
    };
    std::unordered_map<std::string, MadeTexture> lastMade_; // by picture or text
    // Keys drawn from a stand-in in this frame and the one before.
    std::unordered_set<std::string> standing_, stoodBefore_;
    struct PixelBox {
        float left = 0, top = 0, right = 0, bottom = 0;
    };
    PixelBox clip_; // the current item's, in pixels
};

} // namespace backends
