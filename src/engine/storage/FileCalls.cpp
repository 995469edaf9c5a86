#include "engine/storage/FileCalls.h"

#include <atomic>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace engine {

namespace {

class SystemFileCalls final : public FileCalls {
public:
    int Open(const char* path, int flags, mode_t mode) override {
        return ::open(path, flags, mode);
    }
    ssize_t Write(int fd, const void* data, size_t size) override {
        return ::write(fd, data, size);
    }
    int Sync(int fd) override { return ::fsync(fd); }
    int Close(int fd) override { return ::close(fd); }
    int Rename(const char* from, const char* to) override { return ::rename(from, to); }
    int Unlink(const char* path) override { return ::unlink(path); }
};

std::atomic<FileCalls*> installed{nullptr};

} // namespace

FileCalls& FileCalls::System() {
    static SystemFileCalls calls;
    return calls;
}

FileCalls& FileCalls::Current() {
    FileCalls* calls = installed.load();
    return calls ? *calls : System();
}

FileCalls* FileCalls::Install(FileCalls* calls) {
    FileCalls* previous = installed.exchange(calls);
    return previous ? previous : &System();
}

} // namespace engine
