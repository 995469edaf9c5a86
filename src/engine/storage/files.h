#pragma once

#include <optional>
#include <string>
#include <string_view>

// Every file the game keeps goes through these, so a crash or power cut mid-write never leaves
// a half-written save or settings file behind. None of them throws; failures come back as
// return values, with a readable message where a caller may want to log one.
// Their system calls go through FileCalls, so the order of a write's steps can be checked.
namespace engine {

// What reading a file found. Callers that keep the player's data tell these apart: a missing
// file may be created, but one that is there and cannot be read must be left alone.
struct FileContents {
    enum class Status {
        Read,       // bytes hold the whole file
        Missing,    // nothing at the path (a dangling link is not "nothing")
        NotAFile,   // a folder, pipe, device, dangling link or link loop is there
        Unreadable, // a regular file that could not be read (permissions, an I/O error)
    };
    Status status = Status::Missing;
    std::string bytes;
    std::string error; // why, for NotAFile and Unreadable
};

// Reads the whole file. Never blocks on a pipe or device: only regular files are read.
FileContents ReadFile(const std::string& path);

// Replaces the file at path with bytes, or leaves the old file untouched and returns false.
// The folder must already exist. A link is written through: the file it leads to is replaced
// (atomically, beside itself, keeping its permission bits) and the link stays.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::string* error = nullptr);

// The system's words that close a failed write's message (such as "No space left on device"),
// for the player, who needs the reason rather than the path before it.
std::string FailureReason(const std::string& error);

// Whether a file we write may take the place of what is at path: nothing, or a regular file.
// A folder, link, pipe or device is refused (with the reason in `error`), since the rename that
// replaces a file would put it out of the way.
bool MayReplace(const std::string& path, std::string* error = nullptr);

// The whole file as raw bytes; nullopt when it is missing, not a regular file or unreadable.
std::optional<std::string> ReadWholeFile(const std::string& path);

// True for an existing regular file (a folder of that name does not count).
bool FileExists(const std::string& path);

// Copies the file to path + ".damaged", so a file we are about to give up on, or to rewrite
// with less in it, can still be looked at or sent in. An older copy is kept too: it moves to
// the first free ".damaged.N" (N from 1). The original is left where it is. False when no
// copy could be made (then nothing else changed either).
bool KeepDamagedCopy(const std::string& path, std::string* error = nullptr);

// Removes what killed writes left behind in the folder: the temporary files that
// WriteFileAtomically had not yet renamed. Only call it while no other writer uses the folder
// (hold its FolderLock). Returns how many were removed.
int RemoveStaleTemporaries(const std::string& folder);

// Creates the folder and any missing parents; true when it exists afterwards.
bool EnsureDirectory(const std::string& path);

} // namespace engine
