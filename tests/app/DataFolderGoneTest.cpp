#include "engine/storage/FolderLock.h"
#include "engine/storage/files.h"
#include "game/lists/GameFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class DataFolderGoneTest : public fixtures::GameFixture {};

// The data folder taken away while the game runs (a cleaner app, the player in a file
// manager): the next save makes it again, holds it again and writes the whole record there.
TEST_F(DataFolderGoneTest, TheNextSaveMakesTheFolderAgainWithEverythingInIt) {
    for (const std::string how : {"removed", "moved away"}) {
        SCOPED_TRACE(how);
        session.reset();
        fs::remove_all(dataDir);
        fs::remove_all(dataDir + ".moved");
        StartGame();
        DiscoverMore(1);
        if (how == "removed")
            fs::remove_all(dataDir);
        else
            fs::rename(dataDir, dataDir + ".moved");

        DiscoverMore(1);
        EXPECT_EQ(World().GetSaveControl().WriteFailure(), "");
        EXPECT_TRUE(engine::FileExists(dataDir + "/preferences.json")) << "settings back too";
        engine::FolderLock secondCopy;
        EXPECT_EQ(secondCopy.Take(dataDir), engine::FolderLock::Result::HeldElsewhere);

        session.reset();
        StartGame();
        EXPECT_EQ(Discovered(), 2) << "the whole record";
    }
    fs::remove_all(dataDir + ".moved");
}

// A file where the folder was cannot be given up for it: the save fails and says why.
TEST_F(DataFolderGoneTest, AFileInTheFolderPlaceIsLeftAndTheSaveFails) {
    DiscoverMore(1);
    fs::remove_all(dataDir);
    ASSERT_TRUE(engine::WriteFileAtomically(dataDir, "someone else's"));
    DiscoverMore(1);
    EXPECT_NE(World().GetSaveControl().WriteFailure().find("cannot be made again"),
              std::string::npos)
        << World().GetSaveControl().WriteFailure();
    EXPECT_EQ(engine::ReadWholeFile(dataDir), "someone else's");
    session.reset();
    fs::remove(dataDir);
}

} // namespace
