#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/EventLog.h"
#include "engine/storage/FolderLock.h"
#include "engine/text/TextMeasurer.h"
#include "engine/util/Log.h"
#include "engine/util/WallClock.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace engine {
class AssetReader;
class HapticDevice;
class PreferenceStore;
class TextInputDevice;
class Scene;
} // namespace engine

namespace scene {
class GameWorld;
}

namespace services {
class GameServicesClient;
class OfflineGameServices;
} // namespace services

namespace app {

// One run of the game on one data folder: the platform pieces, the scene and its world.
// A restart quits the scene as the application would and builds it anew on the same folder.
class GameSession {
public:
    struct Config {
        std::string dataDir;
        uint64_t seed = 0;
        int width = 720;
        int height = 1280;
        // The game's bundled files; null reads the running program's own.
        const engine::AssetReader* assets = nullptr;
        int safeTop = 0; // pixels of the screen's top and bottom the game keeps clear
        int safeBottom = 0;
        // What Back does with nothing of the game open: on a phone, the system's default.
        std::function<void()> systemBack = nullptr;
    };

    // Without a haptic or text-input device the session records what the game asks of them,
    // as headless runs do; without a game-services client it keeps our offline one, which
    // serves every scene of the session.
    GameSession(Config config, engine::AudioDevice& audio, engine::WallClock& clock,
                engine::TextMeasurer& text, engine::HapticDevice* haptics = nullptr,
                engine::TextInputDevice* textInput = nullptr,
                services::GameServicesClient* gameServices = nullptr);
    ~GameSession();

    // Builds and loads the scene. False (with a message in the log) when it cannot start.
    bool Start();
    void RunFrame(double frameTime);
    // Going to the background also stores progress and the advert allowance.
    void Pause(bool pausing);
    // The two halves of Pause, for a platform that must store the progress at once, on its
    // own thread, and pauses the scene later, in its next frame.
    void PauseScene(bool pausing);
    void KeepProgress();
    void Focus(bool focused);
    // Quits as the application quits (the scene's quit hooks run once).
    void Quit();
    bool Restart();
    void Resize(int width, int height);
    void SetSafeArea(int top, int bottom);

    bool Started() const { return scene_ != nullptr; }
    // Why Start() refused to start, in words for the player (another copy holds the data
    // folder); empty when it started, or failed for a reason the log alone tells.
    const std::string& Refusal() const { return refusal_; }
    engine::Scene& GetScene() const { return *scene_; }
    scene::GameWorld& World() const { return *world_; }
    engine::Log& GetLog() { return log_; }
    engine::EventLog& Events() { return events_; }
    const Config& GetConfig() const { return config_; }
    // The offline game-services client when the session keeps it; null for a platform's.
    services::OfflineGameServices* OfflineGameServices() const {
        return offlineGameServices_.get();
    }

    // The state line of the `dump` command.
    nlohmann::json Dump() const;
    // Prints every event (log lines included) as one JSON object per line.
    void PrintEventsTo(std::ostream& out);
    // The output events go to can no longer be written (its reader has gone).
    bool OutputClosed() const { return outputClosed_; }

private:
    // Holds the data folder for the whole run and clears what killed writes left in it.
    bool TakeDataFolder();
    // Before a save: makes the data folder and its lock again when the folder went away.
    bool KeepDataFolder(std::string* error);
    void TearDown();

    Config config_;
    engine::AudioDevice& audio_;
    engine::WallClock& clock_;
    engine::TextMeasurer& text_;
    std::unique_ptr<engine::AssetReader> ownAssets_;
    std::unique_ptr<engine::HapticDevice> ownHaptics_;
    std::unique_ptr<engine::TextInputDevice> ownTextInput_;
    engine::HapticDevice* haptics_;
    engine::TextInputDevice* textInput_;
    std::unique_ptr<services::OfflineGameServices> offlineGameServices_;
    services::GameServicesClient* gameServices_;
    engine::Log log_;
    engine::EventLog events_;
    engine::FolderLock folderLock_;
    std::unique_ptr<engine::PreferenceStore> prefs_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<scene::GameWorld> world_;
    bool quitDone_ = false;
    bool outputClosed_ = false;
    std::string refusal_;
};

} // namespace app
