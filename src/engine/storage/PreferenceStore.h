#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "engine/util/Log.h"

namespace engine {

// The game's settings: named 32-bit integers and strings kept in one JSON file, which is
// rewritten on every change so a crash never loses more than the change being made. A damaged
// file is copied aside and the game carries on with defaults rather than refusing to start. A
// file that is there but cannot be read (or whose copy cannot be made) is never written over:
// the store then works in memory only for this run, and Problem() says so.
class PreferenceStore {
public:
    PreferenceStore(std::string filePath, Log& log);

    // While one is alive, changes are kept in memory and written once, when the last ends.
    class Batch {
    public:
        explicit Batch(PreferenceStore& store) : store_(store) { ++store_.batchDepth_; }
        ~Batch() {
            if (--store_.batchDepth_ == 0 && store_.unsaved_) store_.Save();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PreferenceStore& store_;
    };

    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Every entry as key -> number or string, for state dumps.
    nlohmann::json Entries() const;

    const std::string& FilePath() const { return filePath_; }
    // Writes every entry now: the file went away with its folder, which was made again.
    void WriteAgain() { Save(); }
    // Called before each write to make sure the folder is there (it may make it again); false,
    // with the reason, fails the write.
    void SetFolderKeeper(std::function<bool(std::string* error)> keeper) {
        folderKeeper_ = std::move(keeper);
    }
    // Why the last write failed (the system's words); empty once one succeeds. Memory keeps
    // every entry meanwhile, and every later change writes them all again.
    const std::string& WriteFailure() const { return writeFailure_; }
    // False when this run must not write the file; Problem() then tells the player why. A
    // damaged file copied aside is told in Problem() too, while writing stays on.
    bool WritingOn() const { return writingOn_; }
    const std::string& Problem() const { return problem_; }

private:
    using Value = std::variant<int32_t, std::string>;

    void Load();
    void Save();

    std::string filePath_;
    Log& log_;
    std::map<std::string, Value> entries_;
    // Writes now, or at the end of the batch being made.
    void Changed();

    // Set while memory holds changes the file lacks, so the next change retries the write even
    // if it changes nothing itself.
    bool unsaved_ = false;
    bool writingOn_ = true;
    std::string problem_;
    std::string writeFailure_;
    std::function<bool(std::string* error)> folderKeeper_;
    int batchDepth_ = 0;
};

} // namespace engine
