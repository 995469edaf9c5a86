#include "backends/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

namespace backends {

namespace {
// Whether the machine has a graphics device. Without one, GL is emulated on the processor:
// slower than SDL's own software renderer, and it brings a shader compiler of some 55 MB
// into memory.
bool HasGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
#else
    return true;
#endif
}
} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Config& config, std::string& error) {
    int width = config.width, height = config.height;
    SDL_Rect usable;
    if (!config.fullscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 &&
        usable.h > 0) {
        // A portrait window taller than the screen would open with its bottom cut off.
        const float shrink = std::min(
            {1.0f, static_cast<float>(usable.w) / width, static_cast<float>(usable.h) / height});
        width = std::max(1, static_cast<int>(width * shrink));
        height = std::max(1, static_cast<int>(height * shrink));
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

    if (!HasGraphicsDevice()) {
        // Defaults only: a renderer named in the environment still wins.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    }
#ifdef __ANDROID__
    // The game is laid out for a phone held upright. Without the hint SDL asks for every
    // orientation the sensor gives, over the manifest's, as the window is resizable.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
#endif
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    window->renderer_ = SDL_CreateRenderer(window->window_, -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!window->renderer_)
        window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!window->renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(window->renderer_, &info) == 0)
        window->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return window;
}

SdlWindow::~SdlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::PixelSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0)
        SDL_GetWindowSize(window_, &width, &height);
}

engine::Vector2 SdlWindow::PixelsPerPoint() const {
    int points = 0, pointsHigh = 0, pixels = 0, pixelsHigh = 0;
    SDL_GetWindowSize(window_, &points, &pointsHigh);
    PixelSize(pixels, pixelsHigh);
    if (points <= 0 || pointsHigh <= 0) return {1, 1};
    return {static_cast<float>(pixels) / points, static_cast<float>(pixelsHigh) / pointsHigh};
}

std::string SdlWindow::RendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}

} // namespace backends
