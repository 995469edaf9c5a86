#pragma once

#include <optional>
#include <string>

namespace engine {

// The game's bundled read-only files (catalogues, icons, settings, fonts), named by their path
// inside the asset folder ("catalogue/elements.json"). Where that folder is depends on the
// platform: beside the program on the desktop, inside the package on a phone.
class AssetReader {
public:
    virtual ~AssetReader() = default;

    // The whole file; nothing, with `error` saying where it was looked for and why it failed.
    virtual std::optional<std::string> Read(const std::string& path,
                                            std::string* error = nullptr) const = 0;
    // Where the file at `path` is read from, for messages.
    virtual std::string Where(const std::string& path) const = 0;
};

} // namespace engine
