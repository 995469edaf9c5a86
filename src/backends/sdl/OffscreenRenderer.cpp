#include "backends/sdl/OffscreenRenderer.h"

#include "backends/sdl/pngfile.h"
#include "engine/render/Camera.h"

#include <SDL.h>

#include <cmath>

namespace backends {

OffscreenRenderer::OffscreenRenderer(TtfFonts& fonts, engine::Log& log,
                                     SdlRenderer::Resizing resizing)
    : fonts_(fonts), log_(log), resizing_(resizing) {}

OffscreenRenderer::~OffscreenRenderer() {
    drawer_.reset(); // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::Resize(int width, int height, std::string& error) {
    if (surface_ && surface_->w == width && surface_->h == height) return true;
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error = "cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                " picture: " + SDL_GetError();
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return false;
    }
    drawer_ = std::make_unique<SdlRenderer>(renderer_, fonts_, log_, resizing_);
    return true;
}

bool OffscreenRenderer::Draw(const engine::DrawList& list, const engine::Camera& camera,
                             std::string& error) {
    const engine::Vector2 screen = camera.ScreenSize();
    if (!Resize(static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y)),
                error))
        return false;
    drawer_->Draw(list, camera);
    SDL_RenderFlush(renderer_);
    return true;
}

bool OffscreenRenderer::SavePng(const std::string& path, std::string& error) const {
    if (!surface_) {
        error = "nothing has been drawn";
        return false;
    }
    return backends::SavePng(surface_, path, error);
}

} // namespace backends
