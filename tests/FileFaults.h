#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace fixtures {

// While alive, this thread cannot read or write past permission bits, even as root: the
// capabilities that override them are dropped from its effective set and put back after.
// Without it a chmod 000 file would still be readable to tests run as root.
class PermissionBitsApply {
public:
    PermissionBitsApply() {
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
        dropped[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        changed_ = ::syscall(SYS_capset, &header_, dropped) == 0;
    }
    ~PermissionBitsApply() {
        if (changed_) ::syscall(SYS_capset, &header_, saved_);
    }
    PermissionBitsApply(const PermissionBitsApply&) = delete;
    PermissionBitsApply& operator=(const PermissionBitsApply&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool changed_ = false;
};

// While alive, no file this process writes may grow past `bytes`: a nearly full disk. The
// signal the limit raises is ignored, so writes fail with an error instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

// Puts one kind of thing that is not a regular file at `path`.
inline void MakeNonFile(const std::string& kind, const std::string& path) {
    namespace fs = std::filesystem;
    if (kind == "folder") {
        fs::create_directories(path);
    } else if (kind == "pipe") {
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    } else if (kind == "device") {
        fs::create_symlink("/dev/null", path);
    } else if (kind == "dangling link") {
        fs::create_symlink(path + ".nowhere", path);
    } else if (kind == "link loop") {
        fs::create_symlink(path + ".other", path);
        fs::create_symlink(path, path + ".other");
    } else {
        FAIL() << "no such kind " << kind;
    }
}

inline const char* const kNonFileKinds[] = {"folder", "pipe", "device", "dangling link",
                                            "link loop"};

// A regular file whose reading fails with an I/O error: the process's own memory file, read
// from address 0, which is never mapped.
inline void MakeIoErrorFile(const std::string& path) {
    std::filesystem::create_symlink("/proc/self/mem", path);
}

// Makes `path` a file that is there but cannot be read, in one of two ways: "permission
// denied" (mode 000; read it inside a PermissionBitsApply) or "I/O error".
inline void MakeUnreadable(const std::string& kind, const std::string& path,
                           const std::string& bytes) {
    if (kind == "I/O error") {
        MakeIoErrorFile(path);
        return;
    }
    ASSERT_EQ(kind, "permission denied");
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(file);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
}

inline const char* const kUnreadableKinds[] = {"permission denied", "I/O error"};

// Every way a file can be there and still be of no use: not a file, or a file not readable.
inline std::vector<std::string> UnusableKinds() {
    std::vector<std::string> kinds(std::begin(kNonFileKinds), std::end(kNonFileKinds));
    kinds.insert(kinds.end(), std::begin(kUnreadableKinds), std::end(kUnreadableKinds));
    return kinds;
}

// Makes `path` unusable in the way named; an unreadable file holds `bytes`.
inline void MakeUnusable(const std::string& kind, const std::string& path,
                         const std::string& bytes) {
    if (kind == "permission denied" || kind == "I/O error")
        MakeUnreadable(kind, path, bytes);
    else
        MakeNonFile(kind, path);
}

} // namespace fixtures
