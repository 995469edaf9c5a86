#include "engine/storage/FolderLock.h"
#include "engine/storage/files.h"
#include "game/discovery/Achievements.h"
#include "game/discovery/CollectionRecord.h"
#include "game/lists/GameFixture.h"
#include "game/shell/SettingsControl.h"
#include "game/workplace/BoardStore.h"
#include "services/gameservices/OfflineGameServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

class DataFolderGoneTest : public fixtures::GameFixture {};

// The data folder taken away while the game runs (a cleaner app, the player in a file
// manager): the next write of any file makes it again, holds it again and writes every file
// the game keeps there whole: the progress, the settings, the achievements, the work area and
// the time played.
TEST_F(DataFolderGoneTest, TheNextSaveMakesTheFolderAgainWithEverythingInIt) {
    const struct {
        const char* write;
        std::function<void()> make;
    } writes[] = {
        {"a discovery's save", [this] { DiscoverMore(1); }},
        {"a settings change", [this] { World().settings.settingsControl->SoundButton(); }},
        {"a work area change",
         [this] {
             Place(Catalogue().elementDataBase.ItemList[1]);
             Frames(40); // the board stands still for its save delay
         }},
    };
    for (const auto& write : writes) {
        for (const std::string how : {"removed", "moved away"}) {
            SCOPED_TRACE(std::string(write.write) + ", folder " + how);
            session.reset();
            fs::remove_all(dataDir);
            fs::remove_all(dataDir + ".moved");
            StartGame();
            DiscoverMore(1);
            World().discovery.achievements->UnlockAchievement(1);
            Place(Catalogue().elementDataBase.ItemList[0]);
            Frames(40);
            World().discovery.collectionRecord->hintsUsed = 3;
            World().discovery.collectionRecord->Store();
            if (how == "removed")
                fs::remove_all(dataDir);
            else
                fs::rename(dataDir, dataDir + ".moved");

            write.make();
            EXPECT_EQ(World().GetSaveControl().WriteFailure(), "");
            for (const char* file : {"/progress.sav", "/preferences.json", "/gameservices.json",
                                     "/board.json", "/collection.json"})
                EXPECT_TRUE(engine::FileExists(dataDir + file)) << file << " written back";
            engine::FolderLock secondCopy;
            EXPECT_EQ(secondCopy.Take(dataDir), engine::FolderLock::Result::HeldElsewhere);

            session.reset();
            StartGame();
            EXPECT_GE(Discovered(), 1) << "the whole record";
            EXPECT_EQ(session->OfflineGameServices()->UnlockedIds().size(), 1u);
            EXPECT_GE(World().workplace.boardStore->RestoredCount(), 1);
            EXPECT_EQ(World().discovery.collectionRecord->hintsUsed, 3);
        }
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
