#pragma once

#include "engine/storage/AssetReader.h"

#include <string>
#include <vector>

namespace backends {

// Reads assets through SDL's file streams, which reach a folder on the desktop and the
// package's assets on Android alike.
class SdlAssetReader : public engine::AssetReader {
public:
    // Reads from `folder` (without a trailing separator); an empty folder means the package's
    // own assets on Android and the working folder elsewhere.
    explicit SdlAssetReader(std::string folder) : folder_(std::move(folder)) {}

    // The running program's assets: the folder DRUSE_ASSET_DIR names; else the package's
    // on Android; else the first of `assets` beside the program and `installedRelative`
    // (the installed layout, relative to the program's folder) that exists.
    static SdlAssetReader ForThisProgram(const std::string& installedRelative);

    std::optional<std::string> Read(const std::string& path,
                                    std::string* error = nullptr) const override;
    std::string Where(const std::string& path) const override;
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
    std::string note_; // said with every failure, e.g. the places looked in when none existed
};

} // namespace backends
