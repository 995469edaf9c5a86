#pragma once

#include <sys/types.h>

#include <cstddef>

namespace engine {

// The system calls the file helpers in files.h are made of, behind one layer the whole game
// goes through. The order of these calls is what keeps a file whole through a power cut, and
// no kill of the process shows it; a layer that records or fails calls, put in place with
// Install, lets that order be checked. Each call answers as its POSIX namesake does (-1 and
// errno on failure).
class FileCalls {
public:
    virtual ~FileCalls() = default;

    virtual int Open(const char* path, int flags, mode_t mode) = 0;
    virtual ssize_t Write(int fd, const void* data, size_t size) = 0;
    virtual int Sync(int fd) = 0; // fsync
    virtual int Close(int fd) = 0;
    virtual int Rename(const char* from, const char* to) = 0;
    virtual int Unlink(const char* path) = 0;

    // The layer in use: the operating system's, unless another was installed.
    static FileCalls& Current();
    // The operating system's own calls, for a layer that passes calls on.
    static FileCalls& System();
    // Puts `calls` in use (null puts the system's back) and returns the layer it replaces.
    // The caller keeps `calls` alive while it is in use.
    static FileCalls* Install(FileCalls* calls);
};

} // namespace engine
