#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

FolderLock::~FolderLock() { Release(); }

FolderLock::Result FolderLock::Take(const std::string& folder, std::string* error) {
    if (Held()) return Result::Held;
    const std::string path = folder + kFileName;
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (error) *error = "cannot open " + path + ": " + std::generic_category().message(errno);
        return Result::Failed;
    }
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int code = errno;
        ::close(fd);
        if (code == EWOULDBLOCK) return Result::HeldElsewhere;
        if (error) *error = "cannot lock " + path + ": " + std::generic_category().message(code);
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Held;
}

bool FolderLock::StillIn(const std::string& folder) const {
    struct stat held {
    }, there{};
    if (fd_ < 0 || ::fstat(fd_, &held) != 0 || held.st_nlink == 0) return false;
    return ::lstat((folder + kFileName).c_str(), &there) == 0 && there.st_dev == held.st_dev &&
           there.st_ino == held.st_ino;
}

void FolderLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_); // closing lets the lock go
    fd_ = -1;
}

} // namespace engine
