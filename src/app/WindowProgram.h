#pragma once

#include "app/FramePacer.h"
#include "app/Options.h"
#include "app/ShiftedWallClock.h"
#include "backends/sdl/SdlInputTranslator.h"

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
class WindowProgram {
public:
    WindowProgram(const Options& options, const engine::AssetReader& assets, std::ostream& out,
                  std::ostream& err);
    ~WindowProgram();
    WindowProgram(const WindowProgram&) = delete;
    WindowProgram& operator=(const WindowProgram&) = delete;

    // Runs until the window closes; returns the process's exit status.
    int Run();

private:
    int Open(); // 0, or the exit status after a message on `err`
    void Handle(const SDL_Event& event, bool feedInput);
    void PumpEvents(bool feedInput);
    void WaitForEvent(double seconds);
    // Runs one frame and draws it when its drawing changed; returns whether it changed.
    bool Frame(double frameTime);
    bool Step(); // a frame of the real time since the last one
    void ScriptedFrame();
    void Loop();
    void Resize();
    void UpdatePause();
    // The application goes to the background or comes back; may run on the platform's thread.
    void SetBackground(bool background);
    static int WatchLifecycle(void* program, SDL_Event* event);
    std::string Screenshot(const std::string& path);

    const Options options_;
    const engine::AssetReader& assets_;
    std::ostream& out_;
    std::ostream& err_;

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
    bool closed_ = false;
    bool minimised_ = false;
    bool background_ = false;
    bool paused_ = false;
    bool watching_ = false;
    // Held while the game runs a frame or handles an event, so the lifecycle watch, which a
    // phone calls from its own thread, stores progress between frames and never during one.
    std::recursive_mutex gameLock_;
};

} // namespace app
