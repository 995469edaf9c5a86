#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// The command line of `druse`.
struct Options {
    std::string dataDir; // empty: the per-user data folder
    uint64_t seed = 0;
    bool seedGiven = false;
    int width = 720;
    int height = 1280;
    bool fullscreen = false;
    bool headless = false;
    std::string scriptPath;
    bool events = false;
    std::string screenshotPath;
    std::string contactSheetPath; // set: save the sheet of every item's picture and stop
    bool help = false;
    bool version = false;
};

// Parses the arguments; on a mistake returns nothing and sets `error`.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);

const char* UsageText();

// The per-user data folder ($XDG_DATA_HOME/druse, else ~/.local/share/druse).
std::string DefaultDataDir();

} // namespace app
