#include "app/Program.h"
#include "engine/text/utf8.h"

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "app/commands/GameCommands.h"
#include "app/screenshot.h"
#include "backends/headless/RecordingAudioDevice.h"
#include "backends/headless/SimulatedWallClock.h"
#include "backends/platform/SdlAssetReader.h"
#include "engine/storage/files.h"

#include <chrono>
#include <cstdlib>
#include <random>

#ifdef DRUSE_HAS_WINDOW
#include "app/ContactSheet.h"
#include "app/HeadlessPictures.h"
#include "app/WindowProgram.h"
#include "content/catalogue/CatalogueLoader.h"
#endif

namespace app {

namespace {
uint64_t SeedFor(const Options& options) {
    if (options.seedGiven) return options.seed;
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

int RunContactSheet(const Options& options, const engine::AssetReader& assets, std::ostream& err) {
#ifdef DRUSE_HAS_WINDOW
    std::string error;
    const auto catalogue = content::CatalogueLoader::Load(assets, "catalogue", &error);
    if (!catalogue) {
        err << "druse: " << engine::SanitizeUtf8(error) << '\n';
        return 1;
    }
    if (const std::string failed = ContactSheet::Save(*catalogue, assets, options.contactSheetPath);
        !failed.empty()) {
        err << "druse: " << engine::SanitizeUtf8(failed) << '\n';
        return 1;
    }
    return 0;
#else
    (void)options;
    (void)assets;
    err << "druse: the contact sheet needs the window backend, which this build leaves out\n";
    return 2;
#endif
}

int RunHeadless(const Options& options, const engine::AssetReader& assets, std::ostream& out,
                std::ostream& err) {
    std::string scriptText;
    if (!options.scriptPath.empty()) {
        auto text = ScriptRunner::ReadScript(options.scriptPath);
        if (!text) {
            err << "druse: cannot read the script " << options.scriptPath << '\n';
            return 2;
        }
        scriptText = std::move(*text);
    }
    // A run that takes pictures lays out with the real font, so they match the window's.
    const bool takesPictures =
        !options.screenshotPath.empty() || ScriptTakesScreenshots(scriptText);
#ifdef DRUSE_HAS_WINDOW
    HeadlessPictures pictures;
    if (takesPictures) {
        std::string error;
        if (!pictures.Open(assets, error)) {
            err << "druse: " << engine::SanitizeUtf8(error) << '\n';
            return 1;
        }
    }
#else
    if (takesPictures) {
        err << "druse: screenshots need the window backend, which this build leaves out\n";
        return 2;
    }
#endif

    backends::RecordingAudioDevice audio;
    backends::SimulatedWallClock clock;
    engine::FixedTextMeasurer fixedText;
#ifdef DRUSE_HAS_WINDOW
    engine::TextMeasurer& text = takesPictures ? pictures.Text() : fixedText;
#else
    engine::TextMeasurer& text = fixedText;
#endif
    GameSession session({options.dataDir.empty() ? DefaultDataDir() : options.dataDir,
                         SeedFor(options), options.width, options.height, &assets, options.safeTop,
                         options.safeBottom},
                        audio, clock, text);
    if (options.events) session.PrintEventsTo(out);
    // Warnings and errors also reach standard error, so a failed start says why on the console.
    session.GetLog().AddListener([&err](engine::LogLevel level, const std::string& line) {
        if (level != engine::LogLevel::Info) err << "druse: " << engine::SanitizeUtf8(line) << '\n';
    });

    if (!session.Start()) {
        err << "druse: the game could not start\n";
        return 1;
    }
    ScriptRunner runner(
        session, out, [&clock](double seconds) { clock.Advance(seconds); },
        [&session, &clock] {
            session.RunFrame(ScriptRunner::kFrameTime);
            clock.Advance(ScriptRunner::kFrameTime);
        });
    commands::AddGameCommands(runner, session);
#ifdef DRUSE_HAS_WINDOW
    AddScreenshotCommand(runner, [&pictures, &session](const std::string& path) {
        return pictures.Save(session.GetScene(), path);
    });
#endif
    std::string error;
    if (!runner.Load(scriptText, error)) {
        err << "druse: " << engine::SanitizeUtf8(error) << '\n';
        return 2;
    }
    if (options.scriptPath.empty()) runner.Frames(1); // start-up alone
    if (!runner.Run(error)) {
        err << "druse: " << engine::SanitizeUtf8(error) << '\n';
        session.Quit();
        return 3;
    }
#ifdef DRUSE_HAS_WINDOW
    if (!options.screenshotPath.empty()) {
        if (const std::string failed = pictures.Save(session.GetScene(), options.screenshotPath);
            !failed.empty()) {
            err << "druse: " << engine::SanitizeUtf8(failed) << '\n';
            session.Quit();
            return 1;
        }
    }
#endif
    session.Quit();
    return 0;
}
} // namespace

int RunProgram(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.help) {
        out << UsageText();
        return 0;
    }
    if (options.version) {
        out << "druse " << DRUSE_VERSION << '\n';
        return 0;
    }
    const backends::SdlAssetReader assets =
        backends::SdlAssetReader::ForThisProgram(DRUSE_INSTALLED_ASSETS);
    if (!options.contactSheetPath.empty()) return RunContactSheet(options, assets, err);
    if (options.headless) return RunHeadless(options, assets, out, err);
#ifdef DRUSE_HAS_WINDOW
    return WindowProgram(options, assets, out, err).Run();
#else
    err << "druse: this build has no window; run with --headless\n";
    return 2;
#endif
}

} // namespace app
