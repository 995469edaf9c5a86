#include "backends/platform/SdlAssetReader.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace backends {

namespace {
std::string WithoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

#ifndef __ANDROID__ // a phone's assets are inside its package, not in a folder
bool IsFolder(const std::string& path) {
    std::error_code failed;
    return std::filesystem::is_directory(path, failed);
}
#endif
} // namespace

SdlAssetReader SdlAssetReader::ForThisProgram(const std::string& installedRelative) {
    if (const char* overridden = std::getenv("DRUSE_ASSET_DIR"); overridden && *overridden)
        return SdlAssetReader(WithoutTrailingSeparators(overridden));
#ifdef __ANDROID__
    (void)installedRelative;
    return SdlAssetReader(""); // relative names open the package's assets
#else
    std::string base;
    if (char* found = SDL_GetBasePath()) {
        base = found; // ends with a separator
        SDL_free(found);
    }
    const std::string candidates[] = {base + "assets", base + installedRelative};
    for (const std::string& candidate : candidates)
        if (IsFolder(candidate))
            return SdlAssetReader(std::filesystem::path(candidate).lexically_normal().string());
    SdlAssetReader missing(candidates[0]);
    missing.note_ = "no asset folder at " + candidates[0] + " or " + candidates[1] +
                    "; DRUSE_ASSET_DIR names another";
    return missing;
#endif
}

std::string SdlAssetReader::Where(const std::string& path) const {
    return folder_.empty() ? path : folder_ + "/" + path;
}

std::optional<std::string> SdlAssetReader::Read(const std::string& path, std::string* error) const {
    const std::string where = Where(path);
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error) *error = "cannot read " + where + ": " + (note_.empty() ? why : note_);
        return std::nullopt;
    };
    // Only a regular file is opened: opening a pipe would wait for a writer for ever, and a
    // device could do anything. (A phone's packaged assets are not on the file system.)
    struct stat info {};
    if (::stat(where.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return fail(S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file");
    SDL_RWops* file = SDL_RWFromFile(where.c_str(), "rb");
    if (!file) return fail(SDL_GetError());
    // The stream's size is not trusted for reserving: a folder opened as a file claims to be
    // the largest file there can be.
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        SDL_ClearError();
        const size_t got = SDL_RWread(file, buffer, 1, sizeof buffer);
        if (got == 0) {
            // Zero is both the end and a failure (a folder opened as a file, say).
            const std::string failure = SDL_GetError();
            SDL_RWclose(file);
            if (!failure.empty()) return fail(failure);
            return bytes;
        }
        bytes.append(buffer, got);
    }
}

} // namespace backends
