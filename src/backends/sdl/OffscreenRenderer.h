#pragma once

#include "backends/sdl/SdlRenderer.h"
#include "engine/render/DrawList.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {
class Camera;
class Log;
} // namespace engine

namespace backends {

class TtfFonts;

// SDL's software renderer drawing into memory at the camera's screen size: the pictures of
// headless runs, without a display. The same list, camera and fonts give the same pixels
// (unless asked to resize as the window does, for frames measured as the window draws them).
class OffscreenRenderer {
public:
    OffscreenRenderer(TtfFonts& fonts, engine::Log& log,
                      SdlRenderer::Resizing resizing = SdlRenderer::Resizing::Exact);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // False with `error` when the picture cannot be made at that size.
    bool Draw(const engine::DrawList& list, const engine::Camera& camera, std::string& error);
    // The picture drawn last (null before the first Draw).
    SDL_Surface* Surface() const { return surface_; }
    bool SavePng(const std::string& path, std::string& error) const;
    // The drawing underneath, with its texture caches (null before the first Draw).
    const SdlRenderer* Drawer() const { return drawer_.get(); }

private:
    bool Resize(int width, int height, std::string& error);

    TtfFonts& fonts_;
    engine::Log& log_;
    SdlRenderer::Resizing resizing_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
};

} // namespace backends
