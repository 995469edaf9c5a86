#pragma once

#include <cstdint>
#include <functional>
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
    int safeTop = 0; // pixels of the screen's top and bottom kept clear, as a phone's bars are
    int safeBottom = 0;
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

// The per-user data folder: on the desktop $XDG_DATA_HOME/druse (an empty value counts as
// unset), else ~/.local/share/druse; where neither exists, and always on Android, whose apps
// cannot write there, the folder SDL gives the app.
std::string DefaultDataDir();

// Where a platform keeps the data folder, as DefaultDataDir reads it.
struct DataDirPlaces {
    bool usesXdg = true; // the desktop's convention; Android has none
    const char* xdgDataHome = nullptr;
    const char* home = nullptr;
    std::function<std::string()> prefPath; // asked only when needed: it creates the folder
};
std::string ChooseDataDir(const DataDirPlaces& places);

} // namespace app
