#include "app/Options.h"

#include "backends/platform/folders.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace app {

namespace {
bool ParseSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    const auto w = text.substr(0, x), h = text.substr(x + 1);
    auto [p1, e1] = std::from_chars(w.data(), w.data() + w.size(), width);
    auto [p2, e2] = std::from_chars(h.data(), h.data() + h.size(), height);
    return e1 == std::errc() && e2 == std::errc() && p1 == w.data() + w.size() &&
           p2 == h.data() + h.size() && width >= 64 && height >= 64 && width <= 8192 &&
           height <= 8192;
}

bool ParseSafeArea(std::string_view text, int& top, int& bottom) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    const auto t = text.substr(0, comma), b = text.substr(comma + 1);
    auto [p1, e1] = std::from_chars(t.data(), t.data() + t.size(), top);
    auto [p2, e2] = std::from_chars(b.data(), b.data() + b.size(), bottom);
    return e1 == std::errc() && e2 == std::errc() && p1 == t.data() + t.size() &&
           p2 == b.data() + b.size() && top >= 0 && bottom >= 0 && top <= 4096 && bottom <= 4096;
}

std::string TrimTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}
} // namespace

const char* UsageText() {
    return "Usage: druse [options]\n"
           "  --data-dir DIR     keep the save file and settings in DIR\n"
           "  --seed N           seed the random numbers\n"
           "  --size WxH         window or screen size in pixels (default 720x1280)\n"
           "  --fullscreen       open the window full screen\n"
           "  --safe-area T,B    keep T pixels at the top and B at the bottom clear, as a phone's\n"
           "                     status and gesture bars are\n"
           "  --headless         run without a window (simulated clock)\n"
           "  --script FILE      play the commands in FILE, or standard input for -\n"
           "                     (see docs/scripting.md)\n"
           "  --events           print the event log as JSON lines on standard output\n"
           "  --screenshot FILE  save a PNG picture at the end\n"
           "  --contact-sheet FILE  save a PNG of every item's picture and stop\n"
           "  --help             show this text\n"
           "  --version          show the version\n";
}

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--events") {
            options.events = true;
        } else if (arg == "--data-dir") {
            if (!value(text)) return std::nullopt;
            if (text.empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
            options.dataDir = TrimTrailingSeparators(text);
        } else if (arg == "--seed") {
            if (!value(text)) return std::nullopt;
            auto [p, e] = std::from_chars(text.data(), text.data() + text.size(), options.seed);
            if (e != std::errc() || p != text.data() + text.size()) {
                error = "--seed needs a whole number, not '" + text + "'";
                return std::nullopt;
            }
            options.seedGiven = true;
        } else if (arg == "--size") {
            if (!value(text)) return std::nullopt;
            if (!ParseSize(text, options.width, options.height)) {
                error = "--size needs WxH in pixels (64 to 8192), not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--safe-area") {
            if (!value(text)) return std::nullopt;
            if (!ParseSafeArea(text, options.safeTop, options.safeBottom)) {
                error = "--safe-area needs TOP,BOTTOM in pixels (0 to 4096), not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--script") {
            if (!value(options.scriptPath)) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshotPath)) return std::nullopt;
        } else if (arg == "--contact-sheet") {
            if (!value(options.contactSheetPath)) return std::nullopt;
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    return options;
}

std::string ChooseDataDir(const DataDirPlaces& places) {
    if (places.usesXdg) {
        if (const char* xdg = places.xdgDataHome; xdg && *xdg)
            return TrimTrailingSeparators(xdg) + "/druse";
        if (const char* home = places.home; home && *home)
            return TrimTrailingSeparators(home) + "/.local/share/druse";
    }
    if (places.prefPath)
        if (std::string folder = places.prefPath(); !folder.empty()) return folder;
    return "druse-data";
}

std::string DefaultDataDir() {
#ifdef __ANDROID__
    const bool usesXdg = false;
#else
    const bool usesXdg = true;
#endif
    return ChooseDataDir({usesXdg, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                          [] { return backends::PrefPath("druse"); }});
}

} // namespace app
