#include "game/discovery/CollectionRecord.h"

#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/storage/files.h"
#include "engine/util/Log.h"
#include "game/hints/HintMarketControl.h"
#include "game/workplace/MergeControl.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>

namespace game {

void CollectionRecord::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("mergeControl", mergeControl).Need("hintMarketControl", hintMarketControl);
}

std::string CollectionRecord::FilePath() const { return GetScene().DataDir() + recordPath; }

// Read when created, before the storage notice gathers what the start found.
void CollectionRecord::OnCreate() {
    Load();
    folderSubscription_ = GetScene().dataFolderMadeAgain.Connect([this] { Store(); });
}

void CollectionRecord::OnStart() {
    mergingSubscription_ = mergeControl->Merging.Connect([this](MergeControl&) { Store(); });
    awardSubscription_ = hintMarketControl->AwardingWithMineral.Connect([this](HintMarketControl&) {
        ++hintsUsed;
        Store();
    });
}

void CollectionRecord::Load() {
    using Status = engine::FileContents::Status;
    const std::string path = FilePath();
    const engine::FileContents file = engine::ReadFile(path);
    if (file.status == Status::Missing) return;
    engine::Log& log = GetScene().GetLog();
    if (file.status != Status::Read) {
        savingOn_ = false;
        problem_ = "Your time played and hints used could not be read, so they will not be kept "
                   "in this run. The file is left as it was.";
        log.Warning("Collection record " + path + " cannot be read (" + file.error +
                    "); left it as it is; it will not be written in this run");
        return;
    }

    std::string problem;
    const nlohmann::json json = nlohmann::json::parse(file.bytes, nullptr, false);
    if (!json.is_object() || json.value("format", nlohmann::json()) != kFormat ||
        json.value("version", nlohmann::json()) != kVersion) {
        problem = "is not a collection record of this game";
    } else {
        // Each figure that is whole is kept; a broken one starts again.
        const nlohmann::json seconds = json.value("playSeconds", nlohmann::json());
        if (seconds.is_number() && std::isfinite(seconds.get<double>()) &&
            seconds.get<double>() >= 0)
            playSeconds = seconds.get<double>();
        else
            problem = "playSeconds";
        const nlohmann::json hints = json.value("hintsUsed", nlohmann::json());
        if (hints.is_number_integer() && hints.get<long long>() >= 0 &&
            hints.get<long long>() <= 1'000'000'000)
            hintsUsed = hints.get<int>();
        else
            problem += (problem.empty() ? "" : ", ") + std::string("hintsUsed");
        if (!problem.empty()) problem = "is damaged (" + problem + ")";
    }
    if (problem.empty()) return;

    std::string copyError;
    if (!engine::KeepDamagedCopy(path, &copyError)) {
        savingOn_ = false;
        problem_ = "Your time played and hints used are damaged and no copy of them could be "
                   "kept, so they will not be kept in this run and the file is left as it was.";
        log.Warning("Collection record " + path + " " + problem + "; could not keep a copy (" +
                    copyError + "), so it will not be written over in this run");
        return;
    }
    problem_ = "Your time played and hints used were damaged; what was whole is kept. Copy "
               "kept: " +
               std::filesystem::path(path).filename().string() + ".damaged.";
    log.Warning("Collection record " + path + " " + problem + "; kept a copy as " + path +
                ".damaged");
}

void CollectionRecord::OnFrame() {
    const double frame = GetScene().time.frameTime;
    playSeconds += frame;
    sinceStore_ += frame;
    if (sinceStore_ >= kSaveEvery) Store();
}

void CollectionRecord::OnPause(bool pausing) {
    if (pausing) Store();
}

void CollectionRecord::OnQuit() { Store(); }

void CollectionRecord::Reset() {
    playSeconds = 0;
    hintsUsed = 0;
    Store();
}

void CollectionRecord::Store() {
    sinceStore_ = 0;
    if (!savingOn_) return;
    const nlohmann::json record = {{"format", kFormat},
                                   {"version", kVersion},
                                   {"playSeconds", std::round(playSeconds * 10) / 10},
                                   {"hintsUsed", hintsUsed}};
    std::string error;
    if (!GetScene().KeepDataFolder(&error) ||
        !engine::WriteFileAtomically(FilePath(), record.dump(), &error)) {
        writeFailure_ = engine::FailureReason(error);
        GetScene().GetLog().Error("Collection record not saved: " + error);
        return;
    }
    writeFailure_.clear();
}

} // namespace game
