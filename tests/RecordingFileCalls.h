#pragma once

#include "engine/storage/FileCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <string>
#include <vector>

namespace fixtures {

// While alive, every call of the game's file layer is passed on to the system and written
// down, in order, with the path it concerns (a handle's calls name the path it was opened
// with). One kind of call can be made to fail instead, on chosen paths.
class RecordingFileCalls final : public engine::FileCalls {
public:
    struct Call {
        std::string kind; // "open", "write", "sync", "close", "rename", "unlink"
        std::string path;
        std::string to = {};    // a rename's new name
        int flags = 0;          // an open's
        std::string bytes = {}; // a write's
    };

    RecordingFileCalls() : previous_(engine::FileCalls::Install(this)) {}
    ~RecordingFileCalls() override { engine::FileCalls::Install(previous_); }
    RecordingFileCalls(const RecordingFileCalls&) = delete;
    RecordingFileCalls& operator=(const RecordingFileCalls&) = delete;

    // From now on, calls of `kind` on a path containing `pathPart` fail with EIO.
    void Fail(const std::string& kind, const std::string& pathPart) {
        failKind_ = kind;
        failPath_ = pathPart;
        failExactly_ = false;
    }
    // The same for the one path given.
    void FailExactly(const std::string& kind, const std::string& path) {
        Fail(kind, path);
        failExactly_ = true;
    }

    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

    int Open(const char* path, int flags, mode_t mode) override {
        calls_.push_back({"open", path, "", flags});
        if (Failing("open", path)) return -1;
        const int fd = System().Open(path, flags, mode);
        if (fd >= 0) open_[fd] = path;
        return fd;
    }
    ssize_t Write(int fd, const void* data, size_t size) override {
        calls_.push_back(
            {"write", open_[fd], "", 0, std::string(static_cast<const char*>(data), size)});
        if (Failing("write", open_[fd])) return -1;
        return System().Write(fd, data, size);
    }
    int Sync(int fd) override {
        calls_.push_back({"sync", open_[fd]});
        if (Failing("sync", open_[fd])) return -1;
        return System().Sync(fd);
    }
    int Close(int fd) override {
        const std::string path = open_[fd];
        open_.erase(fd);
        calls_.push_back({"close", path});
        const int result = System().Close(fd); // the handle is gone even when close fails
        if (Failing("close", path)) return -1;
        return result;
    }
    int Rename(const char* from, const char* to) override {
        calls_.push_back({"rename", from, to});
        if (Failing("rename", from)) return -1;
        return System().Rename(from, to);
    }
    int Unlink(const char* path) override {
        calls_.push_back({"unlink", path});
        if (Failing("unlink", path)) return -1;
        return System().Unlink(path);
    }

private:
    bool Failing(const std::string& kind, const std::string& path) {
        if (kind != failKind_) return false;
        if (failExactly_ ? path != failPath_ : path.find(failPath_) == std::string::npos)
            return false;
        errno = EIO;
        return true;
    }

    engine::FileCalls* previous_;
    std::vector<Call> calls_;
    std::map<int, std::string> open_;
    std::string failKind_;
    std::string failPath_;
    bool failExactly_ = false;
};

// The steps of the last write of `path` the layer saw, named for a reader: the calls from the
// opening of its temporary up to the first that concerns neither the temporary, the file nor
// its folder, writes run together. A durable write reads
//   "create temporary", "write temporary", "sync temporary", "close temporary",
//   "rename temporary to file", "open folder", "sync folder", "close folder".
inline std::vector<std::string> WriteSteps(const std::vector<RecordingFileCalls::Call>& calls,
                                           const std::string& path) {
    const std::string temporaryPrefix = path + ".tmp-";
    const std::string folder = path.substr(0, path.rfind('/'));
    size_t start = calls.size();
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].kind == "open" && calls[i].path.rfind(temporaryPrefix, 0) == 0) start = i;
    if (start == calls.size()) return {};
    const std::string temporary = calls[start].path;
    auto name = [&](const std::string& p) -> std::string {
        if (p == temporary) return "temporary";
        if (p == path) return "file";
        if (p == folder) return "folder";
        return "";
    };
    std::vector<std::string> steps;
    for (size_t i = start; i < calls.size(); ++i) {
        const auto& call = calls[i];
        const std::string what = name(call.path);
        if (what.empty()) break;
        std::string step = call.kind + " " + what;
        if (call.kind == "open" && what == "temporary") {
            const int wanted = O_CREAT | O_EXCL | O_WRONLY;
            step = (call.flags & wanted) == wanted ? "create temporary" : "open temporary";
        }
        if (call.kind == "rename")
            step += " to " + (name(call.to).empty() ? call.to : name(call.to));
        if (call.kind == "write" && !steps.empty() && steps.back() == step) continue;
        steps.push_back(step);
        if (step == "close folder") break;
    }
    return steps;
}

// The bytes the last write of `path` put in its temporary.
inline std::string WrittenBytes(const std::vector<RecordingFileCalls::Call>& calls,
                                const std::string& path) {
    std::string temporary;
    for (const auto& call : calls)
        if (call.kind == "open" && call.path.rfind(path + ".tmp-", 0) == 0) temporary = call.path;
    std::string bytes;
    for (const auto& call : calls) {
        if (call.kind == "open" && call.path == temporary) bytes.clear();
        if (call.kind == "write" && call.path == temporary) bytes += call.bytes;
    }
    return bytes;
}

inline const std::vector<std::string> kDurableWrite = {
    "create temporary",         "write temporary", "sync temporary", "close temporary",
    "rename temporary to file", "open folder",     "sync folder",    "close folder"};

} // namespace fixtures
