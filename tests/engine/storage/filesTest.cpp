#include "engine/storage/files.h"

#include "FileFaults.h"
#include "RecordingFileCalls.h"

#include <atomic>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder_ = fs::temp_directory_path() /
                  ("druse-files-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    // Names in the folder, so a test can see that no temporary was left lying around.
    std::set<std::string> Listing() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.insert(entry.path().filename().string());
        return names;
    }

    fs::path folder_;
};

TEST_F(FilesTest, WritesAndReadsBackArbitraryBytes) {
    const std::string path = PathOf("save.dat");
    std::string bytes("\0\xff\r\n\x1a text", 10);
    bytes += std::string(300'000, '\x7f'); // more than one read buffer
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(path, bytes, &error)) << error;
    EXPECT_EQ(engine::ReadWholeFile(path), bytes);
    EXPECT_EQ(Listing(), std::set<std::string>{"save.dat"});
}

TEST_F(FilesTest, ReplacesExistingFileAndLeavesNoTemporary) {
    const std::string path = PathOf("settings.json");
    ASSERT_TRUE(engine::WriteFileAtomically(path, "a much longer first version"));
    ASSERT_TRUE(engine::WriteFileAtomically(path, "second"));
    EXPECT_EQ(engine::ReadWholeFile(path), "second");
    ASSERT_TRUE(engine::WriteFileAtomically(path, ""));
    EXPECT_EQ(engine::ReadWholeFile(path), "");
    EXPECT_EQ(Listing(), std::set<std::string>{"settings.json"});
}

TEST_F(FilesTest, ReplacingKeepsPermissionsOfOldFile) {
    const std::string path = PathOf("private.json");
    ASSERT_TRUE(engine::WriteFileAtomically(path, "old"));
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(engine::WriteFileAtomically(path, "new"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A save the player keeps elsewhere through a link (synced storage, another disk) is written
// there: the link stays, its target is replaced beside itself and keeps its permission bits.
TEST_F(FilesTest, ALinkIsWrittenThroughToItsTarget) {
    fs::create_directories(folder_ / "elsewhere");
    const std::string target = PathOf("elsewhere/save.dat");
    ASSERT_TRUE(engine::WriteFileAtomically(target, "old"));
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    fs::create_symlink(target, folder_ / "middle");
    fs::create_symlink("middle", folder_ / "save.dat"); // a chain, relative on the way

    ASSERT_TRUE(engine::WriteFileAtomically(PathOf("save.dat"), "new"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "save.dat"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "middle"));
    EXPECT_EQ(engine::ReadWholeFile(target), "new");
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(Listing(), (std::set<std::string>{"elsewhere", "middle", "save.dat"}));
    EXPECT_EQ(fs::directory_iterator(folder_ / "elsewhere")->path().filename(), "save.dat")
        << "no temporary left beside the target";
}

TEST_F(FilesTest, WriteIntoMissingFolderFailsWithoutLeavingAnything) {
    const std::string path = PathOf("missing/settings.json");
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomically(path, "bytes", &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_TRUE(Listing().empty());
}

TEST_F(FilesTest, FailedRenameRemovesTemporaryAndKeepsTarget) {
    // A folder in the way of the target makes the final rename fail after the data is written.
    const std::string path = PathOf("blocked");
    fs::create_directories(folder_ / "blocked" / "inside");
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomically(path, "bytes", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Listing(), std::set<std::string>{"blocked"});
    EXPECT_TRUE(fs::is_directory(folder_ / "blocked" / "inside"));
}

// What keeps a file whole through a power cut is the order of the calls, which no kill of the
// process shows: the new bytes are on the disk before the rename, and the rename is on the
// disk before the write reports success.
TEST_F(FilesTest, AWriteIsFlushedThenRenamedOverTheOldFileThenTheFolderIsFlushed) {
    const std::string path = PathOf("progress.sav");
    for (const std::string bytes : {"first", "second, replacing the first"}) {
        fixtures::RecordingFileCalls calls;
        ASSERT_TRUE(engine::WriteFileAtomically(path, bytes));
        EXPECT_EQ(fixtures::WriteSteps(calls.Calls(), path), fixtures::kDurableWrite) << bytes;
        EXPECT_EQ(fixtures::WrittenBytes(calls.Calls(), path), bytes);
        EXPECT_EQ(engine::ReadWholeFile(path), bytes);
    }
}

// A step that fails before the rename leaves the old file exactly as it was, and no
// temporary; one after it (the folder's flush) cannot undo the new file, so it is not a failure.
TEST_F(FilesTest, AFailedStepKeepsTheOldFileAndLeavesNoTemporary) {
    struct Case {
        const char* kind;
        bool folder; // the call on the folder, else the one on the temporary
        bool written;
    };
    const Case cases[] = {
        {"open", false, false},  {"write", false, false},  {"sync", false, false},
        {"close", false, false}, {"rename", false, false}, {"open", true, true},
        {"sync", true, true},
    };
    const std::string path = PathOf("settings.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.folder ? " of the folder" : " of the temporary"));
        ASSERT_TRUE(engine::WriteFileAtomically(path, "old"));
        fixtures::RecordingFileCalls calls;
        if (c.folder)
            calls.FailExactly(c.kind, folder_.string());
        else
            calls.Fail(c.kind, ".tmp-");
        std::string error;
        EXPECT_EQ(engine::WriteFileAtomically(path, "new", &error), c.written) << error;
        EXPECT_EQ(engine::ReadWholeFile(path), c.written ? "new" : "old");
        if (!c.written) {
            EXPECT_NE(error.find("Input/output error"), std::string::npos) << error;
        }
        EXPECT_EQ(Listing(), std::set<std::string>{"settings.json"});
    }
}

TEST_F(FilesTest, EmptyPathIsRefused) {
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomically("", "bytes", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(FilesTest, ReadAndExistsOnlyAcceptRegularFiles) {
    ASSERT_TRUE(engine::WriteFileAtomically(PathOf("empty"), ""));
    fs::create_directories(folder_ / "folder");

    EXPECT_EQ(engine::ReadWholeFile(PathOf("empty")), std::string());
    EXPECT_TRUE(engine::FileExists(PathOf("empty")));

    for (const char* name : {"folder", "absent"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(engine::ReadWholeFile(PathOf(name)), std::nullopt);
        EXPECT_FALSE(engine::FileExists(PathOf(name)));
    }
}

TEST_F(FilesTest, DamagedCopiesKeepEveryEarlierCopyAndTheOriginal) {
    const std::string path = PathOf("save.dat");
    for (const char* bytes : {"first damage", "second", "third"}) {
        ASSERT_TRUE(engine::WriteFileAtomically(path, bytes));
        std::string error;
        ASSERT_TRUE(engine::KeepDamagedCopy(path, &error)) << error;
    }
    EXPECT_EQ(engine::ReadWholeFile(path + ".damaged"), "third") << "the newest has the plain name";
    EXPECT_EQ(engine::ReadWholeFile(path + ".damaged.1"), "first damage");
    EXPECT_EQ(engine::ReadWholeFile(path + ".damaged.2"), "second");
    EXPECT_EQ(engine::ReadWholeFile(path), "third");
    EXPECT_EQ(Listing(), (std::set<std::string>{"save.dat", "save.dat.damaged",
                                                "save.dat.damaged.1", "save.dat.damaged.2"}));
}

TEST_F(FilesTest, ACopyThatDoesNotFitChangesNothing) {
    const std::string path = PathOf("save.dat");
    ASSERT_TRUE(engine::WriteFileAtomically(path, std::string(4000, 'a')));
    std::string error;
    {
        fixtures::FileSizeLimit nearlyFull(1000);
        EXPECT_FALSE(engine::KeepDamagedCopy(path, &error));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Listing(), std::set<std::string>{"save.dat"});
}

TEST_F(FilesTest, ReadTellsMissingFromNotAFileFromUnreadable) {
    using Status = engine::FileContents::Status;
    EXPECT_EQ(engine::ReadFile(PathOf("absent")).status, Status::Missing);
    for (const char* kind : fixtures::kNonFileKinds) {
        SCOPED_TRACE(kind);
        const std::string path = PathOf(std::string("odd ") + kind);
        fixtures::MakeNonFile(kind, path);
        // A pipe with no writer must not hold the read up.
        const engine::FileContents contents = engine::ReadFile(path);
        EXPECT_EQ(contents.status, Status::NotAFile);
        EXPECT_FALSE(contents.error.empty());
        EXPECT_EQ(engine::ReadWholeFile(path), std::nullopt);
        EXPECT_FALSE(engine::FileExists(path));
    }
    for (const char* kind : fixtures::kUnreadableKinds) {
        SCOPED_TRACE(kind);
        const std::string path = PathOf(std::string("locked ") + std::to_string(kind[0]));
        fixtures::MakeUnreadable(kind, path, "secret");
        fixtures::PermissionBitsApply asAPlayer;
        const engine::FileContents contents = engine::ReadFile(path);
        EXPECT_EQ(contents.status, Status::Unreadable);
        EXPECT_FALSE(contents.error.empty());
    }
}

TEST_F(FilesTest, AReplacedFileStaysReadableToItsOwner) {
    const std::string path = PathOf("locked.json");
    ASSERT_TRUE(engine::WriteFileAtomically(path, "old"));
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    ASSERT_TRUE(engine::WriteFileAtomically(path, "new"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FilesTest, StaleTemporariesAreRemovedAndNothingElse) {
    for (const char* name : {"progress.sav.tmp-123-4", "preferences.json.tmp-9-10", "keep.tmp-",
                             "keep.tmp-1-", "keep.tmp-x-1", "progress.sav", ".tmp-1-2"})
        ASSERT_TRUE(engine::WriteFileAtomically(PathOf(name), "x"));
    fs::create_directories(folder_ / "folder.tmp-1-2");
    EXPECT_EQ(engine::RemoveStaleTemporaries(folder_.string()), 2);
    EXPECT_EQ(Listing(), (std::set<std::string>{"keep.tmp-", "keep.tmp-1-", "keep.tmp-x-1",
                                                "progress.sav", ".tmp-1-2", "folder.tmp-1-2"}));
}

TEST_F(FilesTest, DamagedCopyOfMissingFileFails) {
    std::string error;
    EXPECT_FALSE(engine::KeepDamagedCopy(PathOf("absent"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(Listing().empty());
}

TEST_F(FilesTest, EnsureDirectoryCreatesParentsAndRefusesFiles) {
    const std::string nested = PathOf("a/b/c");
    EXPECT_TRUE(engine::EnsureDirectory(nested));
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(engine::EnsureDirectory(nested)); // already there

    ASSERT_TRUE(engine::WriteFileAtomically(PathOf("file"), "x"));
    EXPECT_FALSE(engine::EnsureDirectory(PathOf("file")));
    EXPECT_FALSE(engine::EnsureDirectory(PathOf("file/below")));
    EXPECT_FALSE(engine::EnsureDirectory(""));
}

} // namespace
