#include "app/WindowProgram.h"
#include "engine/text/utf8.h"

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "app/commands/GameCommands.h"
#include "app/screenshot.h"
#include "backends/platform/SystemLog.h"
#include "backends/platform/insets.h"
#include "backends/sdl/SdlAudioDevice.h"
#include "backends/sdl/SdlHapticDevice.h"
#include "backends/sdl/SdlLibrary.h"
#include "backends/sdl/SdlRenderer.h"
#include "backends/sdl/SdlTextInputDevice.h"
#include "backends/sdl/SdlWindow.h"
#include "backends/sdl/TtfFonts.h"
#include "backends/sdl/TtfTextMeasurer.h"
#include "backends/sdl/pngfile.h"
#include "content/sound/MusicLoop.h"
#include "content/sound/SoundBank.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/storage/files.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

namespace app {

namespace {
double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

uint64_t SeedFor(const Options& options) {
    if (options.seedGiven) return options.seed;
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Lets go of a lock the thread holds for the length of a scope.
class Unlocked {
public:
    explicit Unlocked(std::recursive_mutex& lock) : lock_(lock) { lock_.unlock(); }
    ~Unlocked() { lock_.lock(); }
    Unlocked(const Unlocked&) = delete;
    Unlocked& operator=(const Unlocked&) = delete;

private:
    std::recursive_mutex& lock_;
};
} // namespace

WindowProgram::WindowProgram(const Options& options, const engine::AssetReader& assets,
                             std::ostream& out, std::ostream& err)
    : options_(options), assets_(assets), out_(out), err_(err) {}

WindowProgram::~WindowProgram() {
    // SDL runs each watch holding a lock of its own, which this takes: once it returns no
    // watch runs or will run, and the rest goes without gameLock_.
    if (watching_) SDL_DelEventWatch(&WindowProgram::WatchLifecycle, this);
    // The game first, then what it played and drew with, then SDL itself.
    systemLog_.reset();
    session_.reset();
    renderer_.reset();
    textInput_.reset();
    haptics_.reset();
    audio_.reset();
    window_.reset();
    text_.reset();
    fonts_.reset();
    library_.reset();
}

int WindowProgram::Open() {
    std::string error;
#ifdef __ANDROID__
    // Back reaches the game, which closes its topmost panel and hands a press with nothing
    // open back to the system (SDL_AndroidBackButton below), so it never leaves from a panel.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
#endif
    library_ = backends::SdlLibrary::Start(backends::SdlLibrary::Video::Display, error);
    if (library_) fonts_ = backends::TtfFonts::Load(assets_, error);
    if (fonts_)
        window_ = backends::SdlWindow::Open(
            {"Druse", options_.width, options_.height, options_.fullscreen}, error);
    if (!window_) {
        err_ << "druse: " << engine::SanitizeUtf8(error) << '\n';
        return 1;
    }
    backends::LayOutUnderSystemBars();
    text_ = std::make_unique<backends::TtfTextMeasurer>(*fonts_);
    audio_ = std::make_unique<backends::SdlAudioDevice>();
    haptics_ = std::make_unique<backends::SdlHapticDevice>();
    textInput_ = std::make_unique<backends::SdlTextInputDevice>(window_->Window());

    int width = 0, height = 0;
    window_->PixelSize(width, height);
    GameSession::Config config{options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir,
                               SeedFor(options_),
                               width,
                               height,
                               &assets_,
                               options_.safeTop,
                               options_.safeBottom};
#ifdef __ANDROID__
    config.systemBack = [] { SDL_AndroidBackButton(); };
#endif
    session_ = std::make_unique<GameSession>(std::move(config), *audio_, clock_, *text_,
                                             haptics_.get(), textInput_.get());
    if (options_.events) {
        session_->PrintEventsTo(out_);
    } else {
        session_->GetLog().AddListener([this](engine::LogLevel level, const std::string& line) {
            if (level != engine::LogLevel::Info)
                err_ << "druse: " << engine::SanitizeUtf8(line) << '\n';
        });
    }
#ifdef __ANDROID__
    systemLog_ = std::make_unique<backends::SystemLog>(session_->GetLog());
#endif
    engine::Log& log = session_->GetLog();
    log.Info("window: " + std::to_string(width) + "x" + std::to_string(height) + " pixels, " +
             window_->RendererName() +
             (window_->HasVsync() ? " renderer with vsync" : " renderer"));
    haptics_->Open(log);
    renderer_ = std::make_unique<backends::SdlRenderer>(window_->Renderer(), *fonts_, log);
    translator_.SetScreen(width, height, window_->PixelsPerPoint());
    // On a phone the main loop may not run again before the app is stopped, so the progress
    // is stored as the lifecycle event is sent rather than when the loop reads it.
    SDL_AddEventWatch(&WindowProgram::WatchLifecycle, this);
    watching_ = true;
    return 0;
}

int WindowProgram::WatchLifecycle(void* program, SDL_Event* event) {
    auto* self = static_cast<WindowProgram*>(program);
    if (event->type == SDL_APP_DIDENTERFOREGROUND) self->background_ = false;
    if (event->type != SDL_APP_WILLENTERBACKGROUND) return 1;
    // Posted first, so the game's thread stops drawing at its next frame; the rest of the
    // pause happens there too.
    self->background_ = true;
    // The progress is stored before this returns: the system may give the app no more time
    // once the event is delivered, and the game's thread may not run again before it is ended.
    const std::lock_guard hold(self->gameLock_);
    // The game starts only after its script is checked; until then there is nothing to store.
    if (self->session_ && self->session_->Started()) self->session_->KeepProgress();
    return 1;
}

int WindowProgram::Run() {
    std::string scriptText;
    if (!options_.scriptPath.empty()) {
        auto text = ScriptRunner::ReadScript(options_.scriptPath);
        if (!text) {
            err_ << "druse: cannot read the script " << options_.scriptPath << '\n';
            return 2;
        }
        scriptText = std::move(*text);
    }
    if (const int status = Open(); status != 0) return status;
    // From here the watch may run. SDL holds a lock of its own while it runs a watch (and
    // while it sends any event), so under gameLock_ nothing may send one: the window is made
    // before, and SDL's event calls are made without it (NextEvent).
    const std::lock_guard hold(gameLock_);
    running_ = true;

    ScriptRunner runner(
        *session_, out_, [this](double seconds) { clock_.Advance(seconds); },
        [this] { ScriptedFrame(); });
    // The same commands as a headless run's.
    commands::AddGameCommands(runner, *session_);
    AddScreenshotCommand(runner, [this](const std::string& path) { return Screenshot(path); });
    std::string error;
    if (!runner.Load(scriptText, error)) { // checked before the game starts
        err_ << "druse: " << engine::SanitizeUtf8(error) << '\n';
        return 2;
    }
    if (!session_->Start()) {
        err_ << "druse: the game could not start\n";
        // Started from a launcher there is no terminal to read: the player sees this or nothing.
        const std::string& refusal = session_->Refusal();
        if (refusal.empty()) return 1;
        const std::string text = engine::SanitizeUtf8("The game is already open: " + refusal + ".");
        bool shown = false;
        {
            // The box waits for the player and runs events of its own: the watch is not kept
            // waiting (with no game started it has nothing to store).
            const Unlocked meanwhile(gameLock_);
            shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Druse", text.c_str(),
                                             window_->Window()) == 0;
        }
        if (!shown) err_ << "druse: could not show the message box: " << SDL_GetError() << '\n';
        return 1;
    }
    lastFrame_ = Seconds();
    if (options_.scriptPath.empty()) {
        PumpEvents(true);
        Step(); // start-up, drawn before any screenshot
    } else if (!runner.Run(error)) {
        err_ << "druse: " << engine::SanitizeUtf8(error) << '\n';
        session_->Quit();
        return 3;
    }
    if (!options_.screenshotPath.empty()) {
        if (const std::string failed = Screenshot(options_.screenshotPath); !failed.empty()) {
            err_ << "druse: " << engine::SanitizeUtf8(failed) << '\n';
            session_->Quit();
            return 1;
        }
    }
    if (!runner.QuitRequested()) Loop();
    session_->Quit();
    return 0;
}

void WindowProgram::Loop() {
    lastFrame_ = Seconds();
    while (!closed_ && !session_->OutputClosed()) { // a closed output ends the run as a quit
        const double started = Seconds();
        PumpEvents(true);
        if (closed_) break;
        const bool changed = Step();
        ++loopFrames_;
        const double wait = pacer_.IdleWait(session_->GetScene(), changed, audio_->NextStartIn());
        if (wait > 0) {
            WaitForEvent(wait);
        } else if (!(changed && !paused_ && window_->HasVsync())) {
            // Nothing presented, or presenting does not wait for the display: keep its pace.
            const double rest = FramePacer::kFrameInterval - (Seconds() - started);
            if (rest > 0.001) WaitForEvent(rest);
        }
    }
}

void WindowProgram::ScriptedFrame() {
    // Once the window is closed the rest of the script runs without frames and ends.
    if (closed_) return;
    PumpEvents(false);
    if (closed_) return;
    Frame(ScriptRunner::kFrameTime);
}

bool WindowProgram::Step() {
    if (int top = 0, bottom = 0; backends::TakeSafeAreaChange(top, bottom)) {
        // In the phone's log, to be held against a screenshot of the bars.
        session_->GetLog().Info("safe area: " + std::to_string(top) + " pixels at the top, " +
                                std::to_string(bottom) + " at the bottom");
        session_->SetSafeArea(top, bottom);
        pacer_.ForgetDrawing(2);
    }
    const double now = Seconds();
    const double frameTime = FramePacer::FrameTime(now - lastFrame_);
    lastFrame_ = now;
    return Frame(frameTime);
}

bool WindowProgram::Frame(double frameTime) {
    UpdatePause(); // the watch may have posted a change of background_
    audio_->Update();
    session_->RunFrame(frameTime);
    const engine::Scene& scene = session_->GetScene();
    const bool changed = pacer_.KeepDrawing(engine::BuildDrawList(scene));
    if (changed && !paused_) {
        renderer_->Draw(pacer_.Drawing(), scene.camera);
        SDL_RenderPresent(window_->Renderer());
        if (!soundOpened_) OpenSound();
    }
    return changed;
}

void WindowProgram::OpenSound() {
    // Opening the device takes milliseconds the first frame would wait for: it opens once
    // that frame is on the screen, and what the game played before starts then.
    soundOpened_ = true;
    // SDL sends events as its audio starts (the devices it finds), so the opening is made
    // without gameLock_, as NextEvent's calls are; what it logs meanwhile is kept and handed
    // to the game's log under the lock, where the watch cannot be writing to it.
    engine::Log opening;
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    opening.AddListener([&lines](engine::LogLevel level, const std::string& line) {
        lines.emplace_back(level, line);
    });
    bool opened = false;
    {
        const Unlocked meanwhile(gameLock_);
        opened = audio_->Open(opening);
    }
    engine::Log& log = session_->GetLog();
    audio_->SetLog(log);
    for (const auto& [level, line] : lines)
        log.Write(level, line);
    soundOpen_ = opened;
    if (!opened) return;
    // The music and the cues are made on threads of their own as soon as there is a device
    // to hear them.
    content::MusicLoop::Shared()->Prepare();
    content::SoundBank::Shared().Prepare();
}

bool WindowProgram::NextEvent(SDL_Event& event, int milliseconds) {
    // SDL gathers the platform's events here, and may run the watch on this thread as it does.
    const Unlocked meanwhile(gameLock_);
    return SDL_WaitEventTimeout(&event, milliseconds) != 0;
}

void WindowProgram::PumpEvents(bool feedInput) {
    SDL_Event event;
    while (NextEvent(event, 0))
        Handle(event, feedInput);
}

void WindowProgram::WaitForEvent(double seconds) {
    SDL_Event event;
    if (NextEvent(event, static_cast<int>(std::ceil(seconds * 1000)))) Handle(event, true);
}

void WindowProgram::Handle(const SDL_Event& event, bool feedInput) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: closed_ = true; return;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        renderer_->DropTextures();
        pacer_.ForgetDrawing();
        return;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: closed_ = true; return;
        case SDL_WINDOWEVENT_FOCUS_GAINED: session_->Focus(true); return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            translator_.CancelAll(session_->GetScene().input);
            session_->Focus(false);
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            UpdatePause();
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            UpdatePause();
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED: Resize(); return;
        case SDL_WINDOWEVENT_EXPOSED: pacer_.ForgetDrawing(); return;
        default: return;
        }
    default:
        // A script plays alone: the person at the window cannot disturb its touches.
        if (feedInput) translator_.Handle(event, session_->GetScene().input);
        return;
    }
}

void WindowProgram::Resize() {
    int width = 0, height = 0;
    window_->PixelSize(width, height);
    session_->Resize(width, height);
    translator_.SetScreen(width, height, window_->PixelsPerPoint());
    pacer_.ForgetDrawing(2);
}

void WindowProgram::UpdatePause() {
    const bool paused = minimised_ || background_;
    if (paused == paused_) return;
    paused_ = paused;
    audio_->SetPaused(paused);
    session_->PauseScene(paused);
    // The watch stores the progress as the app goes to the background; a window minimised
    // on the desktop is stored here.
    if (paused && !background_) session_->KeepProgress();
    if (!paused) pacer_.ForgetDrawing();
}

WindowProgram::Status WindowProgram::CurrentStatus() {
    Status status;
    if (!running_) return status; // still opening, without gameLock_
    const std::lock_guard hold(gameLock_);
    status.frames = loopFrames_;
    status.paused = paused_;
    status.soundOpen = soundOpen_; // the device is being opened without the lock
    status.soundPaused = audio_ && audio_->IsPaused();
    return status;
}

std::string WindowProgram::Screenshot(const std::string& path) {
    const engine::Scene& scene = session_->GetScene();
    renderer_->Draw(engine::BuildDrawList(scene), scene.camera);
    std::string error;
    SDL_Surface* picture = renderer_->ReadPixels(error);
    const bool saved = picture && backends::SavePng(picture, path, error);
    if (picture) SDL_FreeSurface(picture);
    SDL_RenderPresent(window_->Renderer());
    pacer_.ForgetDrawing();
    return saved ? "" : "cannot save the screenshot " + path + ": " + error;
}

} // namespace app
