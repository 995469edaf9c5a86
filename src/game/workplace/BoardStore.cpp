#include "game/workplace/BoardStore.h"

#include "engine/core/EventLog.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/files.h"
#include "engine/util/Log.h"
#include "game/Tag.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/ItemDisplay.h"
#include "game/lists/ElementListControl.h"
#include "game/lists/MineralListControl.h"
#include "game/workplace/UserInterface.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace game {

namespace {

// Work objects at the end of a merge shrink away; they are not kept.
constexpr float kLeavingScale = 0.5f;

const Item* FindIn(const ItemDataBase* dataBase, const std::string& id) {
    if (!dataBase) return nullptr;
    for (const Item& item : dataBase->ItemList)
        if (item.name == id) return &item;
    return nullptr;
}

bool Lists(const std::vector<const Item*>& list, const Item* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

void BoardStore::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("userInterface", userInterface)
        .Need("elementListControl", elementListControl)
        .Need("mineralListControl", mineralListControl);
}

std::string BoardStore::FilePath() const { return GetScene().DataDir() + boardPath; }

const char* BoardStore::StateName(State state) {
    switch (state) {
    case State::None: return "none";
    case State::Restored: return "restored";
    case State::Damaged: return "damaged";
    case State::Unreadable: return "unreadable";
    }
    return "none";
}

void BoardStore::OnCreate() {
    folderSubscription_ = GetScene().dataFolderMadeAgain.Connect([this] {
        onDisk_.reset();
        Store();
    });
}

void BoardStore::OnStart() { Restore(); }

void BoardStore::OnFrame() {
    sinceCheck_ += GetScene().time.frameTime;
    if (sinceCheck_ < kSaveDelay) return;
    sinceCheck_ = 0;
    // A finger on the board means it is still changing.
    if (GetScene().input.TouchCount() > 0) return;
    Store(/*retry=*/false);
}

void BoardStore::OnPause(bool pausing) {
    if (pausing) Store();
}

void BoardStore::OnQuit() { Store(); }

const Item* BoardStore::KnownItem(const std::string& id, bool* offered) const {
    const ElementListControl& elements = *elementListControl;
    const MineralListControl& minerals = *mineralListControl;
    const Item* item = FindIn(elements.elementDataBase, id);
    if (!item) item = FindIn(elements.extraElementsDataBase, id);
    if (!item) item = FindIn(elements.mineralDataBase, id);
    *offered = item && (Lists(elements.shortedList, item) || Lists(minerals.shortedList, item));
    return item;
}

void BoardStore::Restore() {
    using Status = engine::FileContents::Status;
    engine::Log& log = GetScene().GetLog();
    const std::string path = FilePath();
    const engine::FileContents file = engine::ReadFile(path);
    if (file.status == Status::Missing) {
        onDisk_ = std::vector<Entry>{};
        return;
    }
    if (file.status != Status::Read) {
        state_ = State::Unreadable;
        TurnSavingOff("Board file " + path + " cannot be read (" + file.error +
                          "); left it as it is; the work area will not be kept in this run",
                      "Your work area could not be read, so it starts empty and will not be "
                      "kept in this run. The board file is left as it was.");
        return;
    }

    std::string problem;
    std::vector<Entry> entries;
    const nlohmann::json json = nlohmann::json::parse(file.bytes, nullptr, false);
    if (json.is_discarded()) {
        problem = "is not a board file (no JSON)";
    } else if (!json.is_object() || json.value("format", nlohmann::json()) != kFormat ||
               json.value("version", nlohmann::json()) != kVersion || !json.contains("objects") ||
               !json["objects"].is_array()) {
        problem = "is not a board file of this game";
    } else {
        int bad = 0, unknown = 0;
        for (const nlohmann::json& object : json["objects"]) {
            const bool whole = object.is_object() && object.contains("item") &&
                               object["item"].is_string() && object.contains("x") &&
                               object["x"].is_number() && object.contains("y") &&
                               object["y"].is_number();
            if (!whole) {
                ++bad;
                continue;
            }
            const std::string id = object["item"].get<std::string>();
            bool offered = false;
            if (!KnownItem(id, &offered)) {
                ++unknown;
                continue;
            }
            // An item the lists no longer offer (it left them, or progress was reset) is let go.
            if (offered)
                entries.push_back({id, {object["x"].get<float>(), object["y"].get<float>()}});
        }
        if (bad > 0) problem = std::to_string(bad) + " broken entries";
        if (unknown > 0)
            problem += (problem.empty() ? "" : ", ") + std::to_string(unknown) + " unknown items";
        if (!problem.empty()) problem = "is damaged (" + problem + ")";
    }

    for (const Entry& entry : entries) {
        bool offered = false;
        userInterface->PlaceRestored(KnownItem(entry.item, &offered), entry.position);
    }
    restored_ = static_cast<int>(entries.size());
    state_ = State::Restored;
    if (problem.empty()) {
        // What is on the board now: the file, less what the lists stopped offering.
        onDisk_ = Snapshot();
        return;
    }

    state_ = State::Damaged;
    std::string copyError;
    if (!engine::KeepDamagedCopy(path, &copyError)) {
        TurnSavingOff("Board file " + path + " " + problem + "; could not keep a copy (" +
                          copyError + "), so it will not be written over in this run",
                      "Your saved work area is damaged and no copy of it could be kept, so it "
                      "will not be kept in this run and the board file is left as it was.");
        return;
    }
    problem_ = "Your work area was damaged; " + std::to_string(restored_) +
               (restored_ == 1 ? " work object came back" : " work objects came back") +
               ". Copy kept: " + std::filesystem::path(path).filename().string() + ".damaged.";
    log.Warning("Board file " + path + " " + problem + "; kept a copy as " + path +
                ".damaged; restored " + std::to_string(restored_) + " work objects");
}

std::vector<BoardStore::Entry> BoardStore::Snapshot() const {
    std::vector<Entry> entries;
    for (const engine::SceneObject* child : userInterface->workPlace->Children()) {
        if (!child->CompareTag(Tag::WorkItem) || child->IsDestroyPending() ||
            !child->ActiveSelf() || child->LocalScale().x < kLeavingScale)
            continue;
        const auto* display = child->GetComponent<ItemDisplay>();
        if (!display || !display->item) continue;
        // A new mineral's object waits hidden for its discovery to be shown.
        const auto* renderer = child->GetComponent<engine::SpriteRenderer>();
        if (renderer && !renderer->Enabled()) continue;
        entries.push_back({display->item->name, child->AnchoredPosition()});
    }
    return entries;
}

void BoardStore::Store(bool retry) {
    if (!savingOn_) return;
    std::vector<Entry> entries = Snapshot();
    if (onDisk_ == entries || (!retry && failed_ == entries)) return;
    nlohmann::json objects = nlohmann::json::array();
    for (const Entry& entry : entries)
        objects.push_back({{"item", entry.item},
                           {"x", std::round(entry.position.x * 10) / 10},
                           {"y", std::round(entry.position.y * 10) / 10}});
    const std::string bytes =
        nlohmann::json{{"format", kFormat}, {"version", kVersion}, {"objects", objects}}.dump();
    const std::string path = FilePath();
    std::string error;
    if (!GetScene().KeepDataFolder(&error) || !engine::WriteFileAtomically(path, bytes, &error)) {
        GetScene().GetLog().Error("Board not saved: " + error);
        writeFailure_ = engine::FailureReason(error);
        failed_ = std::move(entries);
        return;
    }
    writeFailure_.clear();
    failed_.reset();
    onDisk_ = std::move(entries);
    GetScene().Events().Emit("board", {{"path", path}, {"objects", onDisk_->size()}});
}

void BoardStore::TurnSavingOff(const std::string& logLine, const std::string& forPlayer) {
    savingOn_ = false;
    problem_ = forPlayer;
    GetScene().GetLog().Warning(logLine);
}

} // namespace game
