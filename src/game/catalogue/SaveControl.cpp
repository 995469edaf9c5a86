#include "game/catalogue/SaveControl.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/storage/BinaryMessageReader.h"
#include "engine/storage/BinaryMessageWriter.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/files.h"
#include "engine/util/Log.h"
#include <algorithm>
#include <array>
#include <cassert>
#include <filesystem>
#include <optional>

namespace game {

namespace {

// The record as the file holds it: every value up to the first one that is not whole, the
// rest as in a fresh game.
struct Stored {
    bool isTutorialEnd = false;
    int32_t nextQuantity = gifts::kStartingQuantity;
    std::array<bool, gifts::kCount> gifts{};
    int32_t giftTakenQuantity = 0;
    int32_t nextQuantityObtained = gifts::kStartingQuantity;
    std::vector<int32_t> minerals;
    std::vector<int32_t> elements;
    std::string problem; // empty when the file was whole and nothing followed it
};

// Reads a count and as many of the indexes it announces as are whole.
bool ReadCountedList(engine::BinaryMessageReader& reader, const char* what,
                     std::vector<int32_t>* out, std::string* error) {
    const std::optional<int32_t> count = reader.ReadInt32();
    if (!count) return false;
    if (*count < 0) {
        *error = std::string(what) + " count is negative (" + std::to_string(*count) + ")";
        return false;
    }
    // No reserve: a damaged count could ask for gigabytes; a short file fails at its end.
    for (int32_t i = 0; i < *count; ++i) {
        const std::optional<int32_t> index = reader.ReadInt32();
        if (!index) return false;
        out->push_back(*index);
    }
    return true;
}

Stored Parse(const std::string& bytes) {
    engine::BinaryMessageReader reader(bytes);
    Stored stored;
    auto readBool = [&](bool* out) {
        const auto value = reader.ReadBoolean();
        if (value) *out = *value;
        return value.has_value();
    };
    auto readInt = [&](int32_t* out) {
        const auto value = reader.ReadInt32();
        if (value) *out = *value;
        return value.has_value();
    };
    bool whole = readBool(&stored.isTutorialEnd) && readInt(&stored.nextQuantity);
    for (bool& gift : stored.gifts)
        whole = whole && readBool(&gift);
    whole = whole && readInt(&stored.giftTakenQuantity) && readInt(&stored.nextQuantityObtained) &&
            ReadCountedList(reader, "mineral", &stored.minerals, &stored.problem) &&
            ReadCountedList(reader, "element", &stored.elements, &stored.problem);
    if (!whole) {
        if (reader.Failed()) stored.problem = reader.Error();
    } else if (!reader.AtEnd()) {
        stored.problem = std::to_string(bytes.size() - reader.Offset()) +
                         " unexpected bytes after byte " + std::to_string(reader.Offset());
    }
    return stored;
}

template <class List, class Value> bool Contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The record's flags of gifts 1 to 8, in the file's order.
constexpr std::array<bool SaveControl::*, gifts::kCount> kGiftFlags = {
    &SaveControl::firstGiftGiven_Save,   &SaveControl::secondGiftGiven_Save,
    &SaveControl::thirdGiftGiven_Save,   &SaveControl::forthGiftGiven_Save,
    &SaveControl::fifthGiftGiven_Save,   &SaveControl::sixtyGiftGiven_Save,
    &SaveControl::seventyGiftGiven_Save, &SaveControl::eightyGiftGiven_Save};

} // namespace

void SaveControl::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("elementUnlockList", elementUnlockList)
        .Need("elementDataBase", elementDataBase)
        .Need("mineralUnlockList", mineralUnlockList)
        .Need("mineralDataBase", mineralDataBase);
}

bool& SaveControl::GiftFlag(int gift) {
    assert(gift >= 1 && gift <= gifts::kCount && "gifts are numbered 1 to 8");
    return this->*kGiftFlags[static_cast<size_t>(gift - 1)];
}

void SaveControl::OnCreate() {
    folderSubscription_ = GetScene().dataFolderMadeAgain.Connect([this] { Write(false); });
}

std::string SaveControl::FilePath() const { return GetScene().DataDir() + savePath; }

void SaveControl::Save() { Write(false); }

void SaveControl::SaveIfChanged() { Write(true); }

void SaveControl::Write(bool onlyIfChanged) {
    if (!savingOn_) return; // said once, when it was turned off
    mineralListNumericalCount = static_cast<int32_t>(mineralListNumerical.size());
    elementListNumericalCount = static_cast<int32_t>(elementListNumerical.size());

    engine::BinaryMessageWriter writer;
    writer.WriteBoolean(isTutorialEnd);
    writer.WriteInt32(nextQuantity_Save);
    for (bool SaveControl::*gift : kGiftFlags)
        writer.WriteBoolean(this->*gift);
    writer.WriteInt32(giftTakenQuantity_Save);
    writer.WriteInt32(nextQuantityObtained_Save);
    writer.WriteInt32(mineralListNumericalCount);
    for (const int32_t index : mineralListNumerical)
        writer.WriteInt32(index);
    writer.WriteInt32(elementListNumericalCount);
    for (const int32_t index : elementListNumerical)
        writer.WriteInt32(index);
    if (onlyIfChanged && onDisk_ == writer.Bytes()) return;

    const std::string path = FilePath();
    std::string error;
    if (!GetScene().KeepDataFolder(&error) ||
        !engine::WriteFileAtomically(path, writer.Bytes(), &error)) {
        GetScene().GetLog().Error("Progress not saved: " + error);
        writeFailure_ = engine::FailureReason(error);
        return;
    }
    writeFailure_.clear();
    onDisk_ = writer.Bytes();
    GetScene().Events().Emit("save", {{"path", path}, {"size", writer.Bytes().size()}});
}

void SaveControl::Load() {
    using Status = engine::FileContents::Status;
    const std::string path = FilePath();
    engine::FileContents file = engine::ReadFile(path);
    if (file.status == Status::Missing) {
        StartFreshGame();
        return;
    }
    if (file.status != Status::Read) {
        // A fresh game in memory only: the file and the settings stay exactly as they are.
        isTutorialEnd = false;
        ResetGiftProgress();
        mineralListNumericalCount = elementListNumericalCount = 0;
        TurnSavingOff("Save file " + path + " cannot be read (" + file.error +
                          "); left it as it is; progress will not be saved in this run",
                      "Your saved progress could not be read, so this game starts from the "
                      "beginning and will not be saved. The save file is left as it was.");
        return;
    }

    const Stored stored = Parse(file.bytes);
    isTutorialEnd = stored.isTutorialEnd;
    nextQuantity_Save = stored.nextQuantity;
    for (size_t gift = 0; gift < kGiftFlags.size(); ++gift)
        this->*kGiftFlags[gift] = stored.gifts[gift];
    giftTakenQuantity_Save = stored.giftTakenQuantity;
    nextQuantityObtained_Save = stored.nextQuantityObtained;

    const int dropped = AppendStored(stored.minerals, *mineralDataBase, *mineralUnlockList,
                                     mineralListNumerical, "mineral") +
                        AppendStored(stored.elements, *elementDataBase, *elementUnlockList,
                                     elementListNumerical, "element");
    const std::vector<std::string> repairs = MakeConsistent();
    mineralListNumericalCount = static_cast<int32_t>(mineralListNumerical.size());
    elementListNumericalCount = static_cast<int32_t>(elementListNumerical.size());
    onDisk_ = std::move(file.bytes);
    if (stored.problem.empty() && dropped == 0 && repairs.empty()) return;

    // The next save will hold less than, or other than, the file: keep the file first.
    std::string what;
    if (!stored.problem.empty())
        what = "is damaged (" + stored.problem + "); kept every whole record";
    if (dropped > 0)
        what += (what.empty() ? "" : "; ") + std::string("left out ") + std::to_string(dropped) +
                " indexes outside the catalogue";
    for (const std::string& repair : repairs)
        what += (what.empty() ? "" : "; ") + repair;
    std::string copyError;
    if (!engine::KeepDamagedCopy(path, &copyError)) {
        TurnSavingOff("Save file " + path + " " + what + "; could not keep a copy (" + copyError +
                          "), so it will not be written over in this run",
                      "Your saved progress is damaged and no copy of it could be kept, so this "
                      "game will not be saved and the save file is left as it was. Free some "
                      "space on the device and start the game again.");
        return;
    }
    GetScene().GetLog().Warning("Save file " + path + " " + what + "; kept a copy as " + path +
                                ".damaged");
    const auto count = [](size_t n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    problem_ = "Your saved progress was damaged; " +
               count(mineralListNumerical.size(), "mineral", "minerals") + " and " +
               count(elementListNumerical.size(), "gifted element", "gifted elements") +
               " were recovered. Copy kept: " + std::filesystem::path(path).filename().string() +
               ".damaged.";
}

void SaveControl::Restart() {
    ResetGiftProgress();
    GetScene().Prefs().DeleteAll();
    mineralListNumerical.clear();
    mineralListNumericalCount = 0;
    mineralUnlockList->ResetProcessForMinerals();
    elementListNumerical.clear();
    elementListNumericalCount = 0;
    elementUnlockList->ResetProcessForElements();
    Save();
}

void SaveControl::StartFreshGame() {
    isTutorialEnd = false;
    ResetGiftProgress();
    GetScene().Prefs().DeleteAll();
    mineralListNumerical.clear();
    elementListNumerical.clear();
    Save();
}

void SaveControl::ResetGiftProgress() {
    for (bool SaveControl::*gift : kGiftFlags)
        this->*gift = false;
    nextQuantity_Save = gifts::kStartingQuantity;
    giftTakenQuantity_Save = 0;
    nextQuantityObtained_Save = gifts::kStartingQuantity;
}

int SaveControl::AppendStored(const std::vector<int32_t>& indexes, const ItemDataBase& dataBase,
                              UnlockedItemList& list, std::vector<int32_t>& kept,
                              const char* what) {
    engine::Log& log = GetScene().GetLog();
    const size_t size = dataBase.ItemList.size();
    int outside = 0;
    for (const int32_t index : indexes) {
        if (index < 0) {
            log.Warning("Save file: skipped " + std::string(what) + " index " +
                        std::to_string(index) + ", outside the catalogue of " +
                        std::to_string(size));
            ++outside;
            continue;
        }
        if (static_cast<size_t>(index) >= size) {
            // A newer build's item: kept in its place and written back, so that going back to
            // that build finds it again.
            log.Info("Save file: kept " + std::string(what) + " index " + std::to_string(index) +
                     ", past the catalogue of " + std::to_string(size) + ", for a newer build");
            kept.push_back(index);
            continue;
        }
        const Item* item = &dataBase.ItemList[static_cast<size_t>(index)];
        if (Contains(list.listSO, item)) {
            log.Warning("Save file: skipped " + std::string(what) + " index " +
                        std::to_string(index) + " (" + item->name + "), already loaded");
            continue;
        }
        list.listSO.push_back(item);
        kept.push_back(index);
    }
    return outside;
}

std::vector<std::string> SaveControl::MakeConsistent() {
    std::vector<std::string> repairs;
    auto fix = [&repairs](const char* name, int32_t& field, int32_t value) {
        if (field == value) return;
        repairs.push_back(std::string(name) + " " + std::to_string(field) + " set to " +
                          std::to_string(value));
        field = value;
    };

    // The gifts taken are the ones whose elements the player has.
    int taken = 0;
    for (const int32_t position : elementListNumerical) {
        const int gift = gifts::GiftOfElement(position);
        if (gift >= 1 && gift <= gifts::kCount) taken = std::max(taken, gift);
    }
    // A gift is taken whole: an element of it that went missing would never come back.
    const int catalogueSize = static_cast<int>(elementDataBase->ItemList.size());
    for (int gift = 1; gift <= taken; ++gift) {
        for (int k = 0; k < gifts::kElementsPerGift; ++k) {
            const int32_t position = gifts::kElementsPerGift * gift + k;
            if (position >= catalogueSize) break;
            const Item* element = &elementDataBase->ItemList[static_cast<size_t>(position)];
            if (Contains(elementUnlockList->listSO, element)) continue;
            elementUnlockList->listSO.push_back(element);
            elementListNumerical.push_back(position);
            repairs.push_back("added element " + element->name + " of gift " +
                              std::to_string(gift));
        }
    }

    bool flagsRight = true;
    for (int gift = 1; gift <= gifts::kCount; ++gift) {
        bool& flag = GiftFlag(gift);
        flagsRight = flagsRight && flag == (gift <= taken);
        flag = gift <= taken;
    }
    if (!flagsRight)
        repairs.push_back("gift flags set to the first " + std::to_string(taken) +
                          " gifts taken, as the gifted elements show");
    fix("giftTakenQuantity", giftTakenQuantity_Save, taken);

    // The counts the element list aims at: after the gifts taken, and once the next is due.
    const auto at = [](int gift) { return static_cast<size_t>(gift); };
    const int32_t obtained =
        taken == 0 ? gifts::kStartingQuantity : gifts::kNextQuantity[at(taken)];

    fix("nextQuantityObtained", nextQuantityObtained_Save, obtained);
    const int32_t due = taken < gifts::kCount ? gifts::kNextQuantity[at(taken + 1)] : obtained;
    if (nextQuantity_Save != obtained && nextQuantity_Save != due) {
        const bool nextIsDue =
            taken < gifts::kCount &&
            static_cast<int>(mineralListNumerical.size()) >= gifts::kThreshold[at(taken + 1)];
        fix("nextQuantity", nextQuantity_Save, nextIsDue ? due : obtained);
    }
    return repairs;
}

void SaveControl::TurnSavingOff(const std::string& logLine, const std::string& forPlayer) {
    savingOn_ = false;
    problem_ = forPlayer;
    GetScene().GetLog().Warning(logLine);
}

} // namespace game
