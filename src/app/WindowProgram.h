#pragma once

#include "app/FramePacer.h"
#include "app/Options.h"
#include "app/ShiftedWallClock.h"
#include "backends/sdl/SdlInputTranslator.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>

namespace engine {
class AssetReader;
}

namespace backends {
class SystemLog;
class SdlAudioDevice;
class SdlHapticDevice;
class SdlLibrary;
class SdlRenderer;
class SdlTextInputDevice;
class SdlWindow;
class TtfFonts;
class TtfTextMeasurer;
} // namespace backends

namespace app {

class GameSession;

// `druse` in a window: the SDL platform pieces, the game session over them and the frame
// loop, which sleeps while nothing moves. A script (--script) may drive the window as it
// drives a headless run; the window then stays open for play unless the script quits.
//
// Two threads meet here. The game's thread runs Run() and owns everything below; it holds
// gameLock_ for the whole run except while it gathers or waits for events (NextEvent). The
// lifecycle watch runs on whichever thread SDL sends the event from: a phone activity's own
// (older SDLs on Android), the game's own as it gathers events (SDL 2.26 there), or any that
// pushes one. It touches only two things: it stores the progress under gameLock_, and posts
// whether the app is in the background in background_, which the game's thread takes up at
// the top of its next frame (pausing the scene, the sound and the drawing there).
class WindowProgram {
public:
    WindowProgram(const Options& options, const engine::AssetReader& assets, std::ostream& out,
                  std::ostream& err);
    ~WindowProgram();
    WindowProgram(const WindowProgram&) = delete;
    WindowProgram& operator=(const WindowProgram&) = delete;

    // Runs until the window closes; returns the process's exit status.
    int Run();

    // Where the loop stands, as another thread sees it: taken under gameLock_, between frames.
    struct Status {
        int64_t frames = 0;       // frames the loop has run (a script's not counted)
        bool paused = false;      // the game held: in the background or minimised
        bool soundOpen = false;   // there is a sound device
        bool soundPaused = false; // and it holds every sound
    };
    Status CurrentStatus();

private:
    int Open(); // 0, or the exit status after a message on `err`
    void Handle(const SDL_Event& event, bool feedInput);
    // Takes the next event, waiting up to `milliseconds`, with gameLock_ let go meanwhile.
    bool NextEvent(SDL_Event& event, int milliseconds);
    void PumpEvents(bool feedInput);
    void WaitForEvent(double seconds);
    // Runs one frame and draws it when its drawing changed; returns whether it changed.
    bool Frame(double frameTime);
    void OpenSound(); // after the first frame is presented
    bool Step();      // a frame of the real time since the last one
    void ScriptedFrame();
    void Loop();
    void Resize();
    // Pauses or resumes the game, its sound and its drawing as the window and the app stand.
    void UpdatePause();
    // The application goes to the background or comes back; runs on the platform's thread.
    static int WatchLifecycle(void* program, SDL_Event* event);
    std::string Screenshot(const std::string& path);

    const Options options_;
    const engine::AssetReader& assets_;
    std::ostream& out_;
    std::ostream& err_;

    // The members from here to gameLock_ belong to the game's thread; the platform's thread
    // reaches session_ (storing the progress) and the log streams through it, under gameLock_.
    std::unique_ptr<backends::SdlLibrary> library_;
    std::unique_ptr<backends::TtfFonts> fonts_;
    std::unique_ptr<backends::TtfTextMeasurer> text_;
    std::unique_ptr<backends::SdlWindow> window_;
    std::unique_ptr<backends::SdlAudioDevice> audio_;
    std::unique_ptr<backends::SdlHapticDevice> haptics_;
    std::unique_ptr<backends::SdlTextInputDevice> textInput_;
    std::unique_ptr<backends::SdlRenderer> renderer_;
    ShiftedWallClock clock_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<backends::SystemLog> systemLog_; // where standard error goes nowhere
    backends::SdlInputTranslator translator_;
    FramePacer pacer_;
    double lastFrame_ = 0;
    int64_t loopFrames_ = 0;
    bool closed_ = false;
    bool minimised_ = false;
    bool paused_ = false; // what UpdatePause last made of minimised_ and background_
    bool watching_ = false;
    bool soundOpened_ = false; // tried, whether or not there was a device
    bool soundOpen_ = false;   // and there was
    // Held by the game's thread but while it takes events (where SDL runs the watch when it
    // runs it on that thread), so the watch stores the progress between frames and never
    // during one. Recursive, should SDL ever run the watch inside a call made under it.
    std::recursive_mutex gameLock_;
    // Written by the watch on the platform's thread, read by the game's at each frame.
    std::atomic<bool> background_{false};
    // Set by the game's thread once it has opened everything and holds gameLock_.
    std::atomic<bool> running_{false};
};

} // namespace app
