#include "backends/platform/folders.h"

#include <SDL.h>

namespace backends {

std::string PrefPath(const std::string& app) {
    char* found = SDL_GetPrefPath("", app.c_str());
    if (!found) return "";
    std::string folder = found;
    SDL_free(found);
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

} // namespace backends
