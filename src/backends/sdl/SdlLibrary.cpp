#include "backends/sdl/SdlLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

namespace backends {

std::unique_ptr<SdlLibrary> SdlLibrary::Start(Video video, std::string& error) {
    // The variable, not a hint, so that it also reaches anything SDL starts on its own.
    if (video == Video::Offscreen) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The engine turns mouse and touch into pointers itself; SDL's copies would double them.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The phone's Back key reaches the game as a key (it closes what is open) instead of
    // finishing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font engine: ") + TTF_GetError();
        SDL_Quit();
        return nullptr;
    }
    return std::unique_ptr<SdlLibrary>(new SdlLibrary());
}

SdlLibrary::~SdlLibrary() {
    TTF_Quit();
    SDL_Quit();
}

} // namespace backends
