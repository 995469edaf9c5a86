#include "app/GameSession.h"

#include "app/jsonlines.h"
#include "engine/core/SceneObject.h"

#include "backends/headless/RecordingHapticDevice.h"
#include "backends/headless/RecordingTextInputDevice.h"
#include "backends/platform/SdlAssetReader.h"
#include "content/catalogue/Catalogue.h"
#include "content/catalogue/CatalogueLoader.h"
#include "engine/core/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/files.h"
#include "engine/ui/TextLabel.h"
#include "scene/GameWorld.h"
#include "services/gameservices/OfflineGameServices.h"

#include <cmath>

namespace app {

namespace {

// The catalogue never changes while the program runs, so every session of the process shares
// one copy; a load that failed stays failed with its message.
content::Catalogue* SharedCatalogue(const engine::AssetReader& assets, std::string* error) {
    static std::string loadError;
    static std::unique_ptr<content::Catalogue> catalogue =
        content::CatalogueLoader::Load(assets, "catalogue", &loadError);
    if (!catalogue) *error = loadError;
    return catalogue.get();
}

} // namespace

GameSession::GameSession(Config config, engine::AudioDevice& audio, engine::WallClock& clock,
                         engine::TextMeasurer& text, engine::HapticDevice* haptics,
                         engine::TextInputDevice* textInput,
                         services::GameServicesClient* gameServices)
    : config_(std::move(config)), audio_(audio), clock_(clock), text_(text) {
    if (!config_.assets) {
        ownAssets_ = std::make_unique<backends::SdlAssetReader>(
            backends::SdlAssetReader::ForThisProgram(DRUSE_INSTALLED_ASSETS));
        config_.assets = ownAssets_.get();
    }
    if (!haptics) {
        ownHaptics_ = std::make_unique<backends::RecordingHapticDevice>();
        haptics = ownHaptics_.get();
    }
    if (!textInput) {
        ownTextInput_ = std::make_unique<backends::RecordingTextInputDevice>();
        textInput = ownTextInput_.get();
    }
    haptics_ = haptics;
    textInput_ = textInput;
    if (!gameServices) {
        offlineGameServices_ = std::make_unique<services::OfflineGameServices>();
        gameServices = offlineGameServices_.get();
    }
    gameServices_ = gameServices;
    log_.AddListener([this](engine::LogLevel level, const std::string& line) {
        events_.Emit("log", {{"level", engine::LogLevelName(level)}, {"text", line}});
    });
}

GameSession::~GameSession() { TearDown(); }

bool GameSession::Start() {
    std::string catalogueError;
    content::Catalogue* catalogue = SharedCatalogue(*config_.assets, &catalogueError);
    if (!catalogue) {
        log_.Error("cannot load the catalogue: " + catalogueError);
        return false;
    }
    if (!engine::EnsureDirectory(config_.dataDir)) {
        log_.Error("cannot create the data folder " + config_.dataDir);
        return false;
    }
    if (!TakeDataFolder()) return false;
    prefs_ = std::make_unique<engine::PreferenceStore>(config_.dataDir + "/preferences.json", log_);
    const auto keeper = [this](std::string* error) { return KeepDataFolder(error); };
    prefs_->SetFolderKeeper(keeper);
    if (offlineGameServices_) offlineGameServices_->SetFolderKeeper(keeper);
    scene_ = std::make_unique<engine::Scene>(
        engine::Platform{log_, *prefs_, audio_, clock_, events_, text_, config_.dataDir},
        config_.seed);
    scene_->SetDataFolderKeeper(keeper);
    scene_->camera.SetScreen(config_.width, config_.height);
    scene_->camera.SetSafeArea(config_.safeTop, config_.safeBottom);
    world_ = std::make_unique<scene::GameWorld>(
        *scene_, *catalogue,
        scene::GameWorld::Devices{config_.assets, haptics_, textInput_, gameServices_,
                                  offlineGameServices_.get(), config_.systemBack});
    scene_->Load();
    quitDone_ = false;
    return true;
}

bool GameSession::TakeDataFolder() {
    if (folderLock_.Held()) return true; // a restart keeps the hold of the first start
    std::string error;
    switch (folderLock_.Take(config_.dataDir, &error)) {
    case engine::FolderLock::Result::Held: break;
    case engine::FolderLock::Result::HeldElsewhere:
        refusal_ = "another copy of the game is using the data folder " + config_.dataDir +
                   "; close it first (two copies would overwrite each other's progress)";
        log_.Error(refusal_);
        return false;
    case engine::FolderLock::Result::Failed: log_.Error(error); return false;
    }
    // With the folder ours, a temporary file in it is what a killed write left behind.
    if (const int removed = engine::RemoveStaleTemporaries(config_.dataDir); removed > 0)
        log_.Info("removed " + std::to_string(removed) + " unfinished writes from " +
                  config_.dataDir);
    return true;
}

bool GameSession::KeepDataFolder(std::string* error) {
    const std::string& folder = config_.dataDir;
    if (folderLock_.StillIn(folder)) return true;
    // Removed, moved away or replaced while we ran: made again, held again, and every file
    // that lived in it written back whole, whichever write found it gone. What is at the old
    // place, if anything, is not ours now.
    if (!engine::EnsureDirectory(folder)) {
        // The path first, for the log; the player is told the words after it.
        *error = folder + ": the data folder has gone and cannot be made again";
        return false;
    }
    folderLock_.Release();
    std::string lockError;
    switch (folderLock_.Take(folder, &lockError)) {
    case engine::FolderLock::Result::Held: break;
    case engine::FolderLock::Result::HeldElsewhere:
        *error = folder + ": another copy of the game now uses the data folder";
        return false;
    case engine::FolderLock::Result::Failed: *error = lockError; return false;
    }
    log_.Warning("the data folder " + folder + " had gone; made it again");
    prefs_->WriteAgain();
    if (offlineGameServices_) offlineGameServices_->WriteProfileAgain();
    if (scene_) scene_->DataFolderMadeAgain();
    return true;
}

void GameSession::RunFrame(double frameTime) { scene_->RunFrame(frameTime); }

void GameSession::Pause(bool pausing) {
    PauseScene(pausing);
    if (pausing) KeepProgress();
}

void GameSession::PauseScene(bool pausing) { scene_->Pause(pausing); }

void GameSession::KeepProgress() { world_->KeepProgress(); }

void GameSession::Focus(bool focused) { scene_->Focus(focused); }

void GameSession::Quit() {
    if (quitDone_ || !scene_) return;
    quitDone_ = true;
    scene_->Quit();
}

bool GameSession::Restart() {
    Quit();
    TearDown();
    return Start();
}

void GameSession::Resize(int width, int height) {
    config_.width = width;
    config_.height = height;
    if (scene_) scene_->camera.SetScreen(width, height);
}

void GameSession::SetSafeArea(int top, int bottom) {
    config_.safeTop = top;
    config_.safeBottom = bottom;
    if (scene_) scene_->camera.SetSafeArea(top, bottom);
}

void GameSession::TearDown() {
    world_.reset();
    scene_.reset();
    prefs_.reset();
}

nlohmann::json GameSession::Dump() const {
    nlohmann::json dump;
    dump["time"] = scene_->time.sinceStart;
    dump["frame"] = scene_->time.frameCount;
    nlohmann::json objects = nlohmann::json::array();
    scene_->ForEachObject([&](engine::SceneObject& object) {
        nlohmann::json entry;
        entry["path"] = object.Path();
        entry["active"] = object.ActiveInHierarchy();
        const engine::Vector2 anchored = object.AnchoredPosition();
        entry["anchoredPosition"] = {anchored.x, anchored.y};
        const engine::Vector3 scale = object.LocalScale();
        entry["scale"] = {scale.x, scale.y, scale.z};
        if (const auto* label = object.GetComponent<engine::TextLabel>())
            entry["text"] = label->text;
        objects.push_back(std::move(entry));
    });
    dump["objects"] = std::move(objects);
    world_->Dump(dump);
    return nlohmann::json{{"dump", std::move(dump)}};
}

void GameSession::PrintEventsTo(std::ostream& out) {
    events_.AddListener([this, &out](const std::string& type, const nlohmann::json& fields) {
        nlohmann::json line;
        const double t = scene_ ? scene_->time.sinceStart : 0;
        line["t"] = std::round(t * 1e6) / 1e6;
        line["frame"] = scene_ ? scene_->time.frameCount : 0;
        line["type"] = type;
        for (const auto& [key, value] : fields.items())
            line[key] = value;
        if (outputClosed_) return;
        out << JsonLine(std::move(line)) << '\n';
        out.flush();
        // The reader has gone (a pipe closed early): the run ends as a quit would end it.
        if (!out) outputClosed_ = true;
    });
}

} // namespace app
