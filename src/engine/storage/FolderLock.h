#pragma once

#include <string>

namespace engine {

// An exclusive hold on a data folder, so that two copies of the game never write the same
// files (the last save would win and the other copy's progress would be lost). The hold is a
// lock on a file in the folder; the system lets it go when the process ends, however it ends.
class FolderLock {
public:
    enum class Result { Held, HeldElsewhere, Failed };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the folder (which must exist) without waiting. HeldElsewhere: another process has
    // it. Failed: the lock file cannot be made; `error` says why.
    Result Take(const std::string& folder, std::string* error = nullptr);
    bool Held() const { return fd_ >= 0; }
    // Whether the held lock file is still the one at `folder`: false once the folder has been
    // removed, moved away or replaced while we held it.
    bool StillIn(const std::string& folder) const;
    void Release();

    static constexpr const char* kFileName = "/instance.lock";

private:
    int fd_ = -1;
};

} // namespace engine
