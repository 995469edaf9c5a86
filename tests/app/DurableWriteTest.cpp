#include "engine/storage/files.h"
#include "game/discovery/Achievements.h"
#include "game/shell/SettingsControl.h"

#include "RecordingFileCalls.h"
#include "game/lists/GameFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The game's own files, each written the durable way as the game plays: the progress file,
// the preferences and the achievements profile.
class DurableWriteTest : public fixtures::GameFixture {
protected:
    void ExpectDurablyWritten(const std::string& name) {
        const std::string path = dataDir + "/" + name;
        EXPECT_EQ(fixtures::WriteSteps(calls.Calls(), path), fixtures::kDurableWrite) << name;
        EXPECT_EQ(fixtures::WrittenBytes(calls.Calls(), path), engine::ReadWholeFile(path))
            << name << " holds what was written last";
    }

    fixtures::RecordingFileCalls calls; // made before the game starts, so it sees every write
};

TEST_F(DurableWriteTest, EveryFileOfTheGameIsFlushedRenamedAndItsFolderFlushed) {
    for (const char* name : {"progress.sav", "preferences.json"})
        ExpectDurablyWritten(name); // a first start writes both

    calls.Clear();
    DiscoverMore(1);
    Frames(1);
    ExpectDurablyWritten("progress.sav");

    calls.Clear();
    World().settings.settingsControl->SoundButton();
    ExpectDurablyWritten("preferences.json");

    calls.Clear();
    World().discovery.achievements->UnlockAchievement(1);
    ExpectDurablyWritten("gameservices.json");
}

} // namespace
