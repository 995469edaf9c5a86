#include "engine/storage/files.h"

#include "engine/storage/FileCalls.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

void SetError(std::string* error, const std::string& message) {
    if (error) *error = message;
}

std::string ErrnoText(int code) { return std::generic_category().message(code); }

// Closing through this keeps every early return in WriteFileAtomically from leaking the handle.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { Close(); }

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }

    // Returns the error of close() itself: on some file systems a late write error shows up
    // only there.
    int Close() {
        if (fd_ < 0) return 0;
        const int result = FileCalls::Current().Close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = FileCalls::Current().Open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool WriteAll(int fd, std::string_view bytes, int* errorCode) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = FileCalls::Current().Write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            *errorCode = errno;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

constexpr std::string_view kTemporaryMark = ".tmp-";

std::string TemporaryNameFor(const std::string& path) {
    // The pid keeps two running copies of the game apart, the counter two writes of one copy.
    static std::atomic<unsigned long> counter{0};
    return path + std::string(kTemporaryMark) + std::to_string(static_cast<long>(::getpid())) +
           "-" + std::to_string(++counter);
}

// A name TemporaryNameFor makes: anything, ".tmp-", digits, "-", digits.
bool IsTemporaryName(std::string_view name) {
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return false;
    const std::string_view tail = name.substr(mark + kTemporaryMark.size());
    const size_t dash = tail.find('-');
    auto digits = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dash != std::string_view::npos && digits(tail.substr(0, dash)) &&
           digits(tail.substr(dash + 1));
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    if (S_ISSOCK(mode)) return "it is a socket";
    return "it is not a regular file";
}

} // namespace

// What a write to `path` replaces: the file a link leads to (through any chain of links), so
// the link stays as the player made it; the path itself otherwise, or when the link leads
// nowhere.
std::string WrittenThrough(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::canonical(path, ec);
    return ec ? path : target.string();
}

std::string FailureReason(const std::string& error) {
    const size_t reason = error.rfind(": ");
    return reason == std::string::npos ? error : error.substr(reason + 2);
}

bool WriteFileAtomically(const std::string& linkOrPath, std::string_view bytes,
                         std::string* error) {
    if (linkOrPath.empty()) {
        SetError(error, "cannot write a file with an empty path");
        return false;
    }
    const std::string path = WrittenThrough(linkOrPath);
    const std::string temporary = TemporaryNameFor(path);
    FileHandle file(OpenRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!file.Valid()) {
        SetError(error, "cannot create " + temporary + ": " + ErrnoText(errno));
        return false;
    }

    auto fail = [&](const std::string& what, int code) {
        file.Close();
        FileCalls::Current().Unlink(temporary.c_str());
        SetError(error, what + " " + temporary + ": " + ErrnoText(code));
        return false;
    };

    // A replaced file keeps the permissions the player (or an installer) gave it, except that
    // we must always be able to read back what we wrote.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(file.Get(), (existing.st_mode & 07777) | S_IRUSR | S_IWUSR);

    int code = 0;
    if (!WriteAll(file.Get(), bytes, &code)) return fail("cannot write", code);
    if (FileCalls::Current().Sync(file.Get()) != 0) return fail("cannot flush", errno);
    if ((code = file.Close()) != 0) return fail("cannot close", code);

    if (FileCalls::Current().Rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        FileCalls::Current().Unlink(temporary.c_str());
        SetError(error, "cannot replace " + path + ": " + ErrnoText(renameError));
        return false;
    }

    // Without this the rename itself may be lost in a power cut, bringing the old file back.
    // It is not checked: the new contents are already in place, so reporting failure here would
    // wrongly tell the caller the old file survived, and some file systems refuse it anyway.
    FileHandle folder(OpenRetrying(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Valid()) FileCalls::Current().Sync(folder.Get());
    return true;
}

FileContents ReadFile(const std::string& path) {
    using Status = FileContents::Status;
    auto outcome = [](Status status, std::string error) {
        return FileContents{status, std::string(), std::move(error)};
    };
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int code = errno;
        struct stat link {};
        if (code == ENOENT && ::lstat(path.c_str(), &link) == 0)
            return outcome(Status::NotAFile, "it is a link to nothing");
        if (code == ENOENT) return outcome(Status::Missing, "");
        if (code == ELOOP) return outcome(Status::NotAFile, "it is a loop of links");
        return outcome(Status::Unreadable, ErrnoText(code));
    }
    // Checked before opening: opening a pipe could wait for a writer, a device could act.
    if (!S_ISREG(info.st_mode)) return outcome(Status::NotAFile, KindOf(info.st_mode));

    FileHandle file(OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!file.Valid()) return outcome(Status::Unreadable, ErrnoText(errno));
    // Something else may have taken the file's place between the two looks.
    if (::fstat(file.Get(), &info) != 0) return outcome(Status::Unreadable, ErrnoText(errno));
    if (!S_ISREG(info.st_mode)) return outcome(Status::NotAFile, KindOf(info.st_mode));

    FileContents contents{Status::Read, std::string(), std::string()};
    if (info.st_size > 0) contents.bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return outcome(Status::Unreadable, ErrnoText(errno));
        }
        if (got == 0) break;
        contents.bytes.append(buffer, static_cast<size_t>(got));
    }
    return contents;
}

bool MayReplace(const std::string& path, std::string* error) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return true;
        SetError(error, "cannot look at " + path + ": " + ErrnoText(errno));
        return false;
    }
    if (S_ISREG(info.st_mode)) return true;
    SetError(error,
             "will not replace " + path + ": " +
                 (S_ISLNK(info.st_mode) ? std::string("it is a link") : KindOf(info.st_mode)));
    return false;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    FileContents contents = ReadFile(path);
    if (contents.status != FileContents::Status::Read) return std::nullopt;
    return std::move(contents.bytes);
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool KeepDamagedCopy(const std::string& path, std::string* error) {
    const FileContents original = ReadFile(path);
    if (original.status != FileContents::Status::Read) {
        SetError(error, "cannot read " + path + " to keep a copy of it" +
                            (original.error.empty() ? "" : ": " + original.error));
        return false;
    }
    const std::string copy = path + ".damaged";
    struct stat existing {};
    if (::lstat(copy.c_str(), &existing) == 0) {
        // The older copy may be the only record of an earlier fault: it moves, never goes.
        std::string older;
        for (int n = 1;; ++n) {
            older = copy + "." + std::to_string(n);
            if (::lstat(older.c_str(), &existing) != 0 && errno == ENOENT) break;
        }
        if (FileCalls::Current().Rename(copy.c_str(), older.c_str()) != 0) {
            SetError(error, "cannot move the older copy " + copy + " aside: " + ErrnoText(errno));
            return false;
        }
    }
    return WriteFileAtomically(copy, original.bytes, error);
}

int RemoveStaleTemporaries(const std::string& folder) {
    std::error_code ec;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec) || !IsTemporaryName(entry.path().filename().string()))
            continue;
        if (std::filesystem::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

bool EnsureDirectory(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

} // namespace engine
