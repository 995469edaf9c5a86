#include "engine/storage/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

#include "engine/storage/files.h"

namespace engine {

namespace {

using Json = nlohmann::json;

std::optional<int32_t> AsInt32(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return static_cast<int32_t>(v);
    }
    return std::nullopt;
}

// Reads the file's JSON into entries, or returns why it cannot be trusted. Nothing is half
// loaded: a file with one bad entry is treated as damaged as a whole.
std::optional<std::string> Decode(const std::string& bytes,
                                  std::map<std::string, std::variant<int32_t, std::string>>* out) {
    const Json document = Json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return "it is not valid JSON";
    if (!document.is_object()) return "it is not a JSON object";

    std::map<std::string, std::variant<int32_t, std::string>> entries;
    for (const auto& [section, items] : document.items()) {
        const bool ints = section == "ints";
        if (!ints && section != "strings") return "it has an unknown section \"" + section + "\"";
        if (!items.is_object()) return "its \"" + section + "\" section is not an object";
        for (const auto& [key, value] : items.items()) {
            if (entries.count(key)) return "key \"" + key + "\" is both an int and a string";
            if (ints) {
                const std::optional<int32_t> number = AsInt32(value);
                if (!number) return "int \"" + key + "\" is not a 32-bit integer";
                entries.emplace(key, *number);
            } else {
                if (!value.is_string()) return "string \"" + key + "\" is not a string";
                entries.emplace(key, value.get<std::string>());
            }
        }
    }
    *out = std::move(entries);
    return std::nullopt;
}

} // namespace

PreferenceStore::PreferenceStore(std::string filePath, Log& log)
    : filePath_(std::move(filePath)), log_(log) {
    Load();
}

void PreferenceStore::Load() {
    using Status = FileContents::Status;
    const FileContents file = ReadFile(filePath_);
    if (file.status == Status::Missing) return;
    if (file.status != Status::Read) {
        writingOn_ = false;
        problem_ = "Your settings could not be read, so the game uses its defaults and will not "
                   "save settings in this run. The settings file is left as it was.";
        log_.Warning("Preferences file " + filePath_ + " cannot be read (" + file.error +
                     "); left it as it is; settings will not be saved in this run");
        return;
    }
    const std::optional<std::string> problem = Decode(file.bytes, &entries_);
    if (!problem) return;

    entries_.clear();
    // The file no longer matches memory, so even a change that leaves the store empty (a reset
    // from the options menu) must replace it.
    unsaved_ = true;
    std::string copyError;
    if (!KeepDamagedCopy(filePath_, &copyError)) {
        writingOn_ = false;
        problem_ = "Your settings file is damaged and no copy of it could be kept, so the game "
                   "uses its defaults and will not save settings in this run.";
        log_.Warning("Preferences file " + filePath_ + " is damaged (" + *problem +
                     "); could not keep a copy (" + copyError +
                     "), so it will not be written over in this run; starting with defaults");
        return;
    }
    problem_ = "Your settings were damaged and are back to their defaults. Copy kept: " +
               std::filesystem::path(filePath_).filename().string() + ".damaged.";
    log_.Warning("Preferences file " + filePath_ + " is damaged (" + *problem +
                 "); kept a copy as " + filePath_ + ".damaged; starting with defaults");
}

void PreferenceStore::Changed() {
    if (batchDepth_ > 0) {
        unsaved_ = true;
        return;
    }
    Save();
}

void PreferenceStore::Save() {
    if (!writingOn_) {
        unsaved_ = true;
        return;
    }
    Json ints = Json::object();
    Json strings = Json::object();
    for (const auto& [key, value] : entries_) {
        if (const auto* number = std::get_if<int32_t>(&value))
            ints[key] = *number;
        else
            strings[key] = std::get<std::string>(value);
    }
    const Json document = {{"ints", std::move(ints)}, {"strings", std::move(strings)}};
    // Replacing bad UTF-8 instead of throwing: a string from outside (a player name typed on
    // some odd keyboard layout) must not take the game down.
    const std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";

    std::string error;
    unsaved_ =
        (folderKeeper_ && !folderKeeper_(&error)) || !WriteFileAtomically(filePath_, text, &error);
    writeFailure_ = unsaved_ ? FailureReason(error) : std::string();
    if (unsaved_) log_.Error("Could not save preferences to " + filePath_ + ": " + error);
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    const auto* number = std::get_if<int32_t>(&it->second);
    return number ? *number : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    const auto it = entries_.find(key);
    const bool same = it != entries_.end() && it->second == Value(int32_t{value});
    if (same && !unsaved_) return;
    entries_[key] = int32_t{value};
    Changed();
}

std::string PreferenceStore::GetString(const std::string& key,
                                       const std::string& defaultValue) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : defaultValue;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    const auto it = entries_.find(key);
    const bool same = it != entries_.end() && it->second == Value(value);
    if (same && !unsaved_) return;
    entries_[key] = value;
    Changed();
}

bool PreferenceStore::HasKey(const std::string& key) const { return entries_.count(key) != 0; }

void PreferenceStore::DeleteKey(const std::string& key) {
    if (entries_.erase(key) == 0 && !unsaved_) return;
    Changed();
}

void PreferenceStore::DeleteAll() {
    if (entries_.empty() && !unsaved_) return;
    entries_.clear();
    Changed();
}

Json PreferenceStore::Entries() const {
    Json all = Json::object();
    for (const auto& entry : entries_)
        std::visit([&](const auto& v) { all[entry.first] = v; }, entry.second);
    return all;
}

} // namespace engine
