#include "game/shell/StorageNotice.h"
#include "engine/storage/files.h"
#include "game/discovery/Achievements.h"
#include "game/discovery/CollectionRecord.h"
#include "game/shell/Notification.h"
#include "game/shell/SettingsControl.h"

#include "RecordingFileCalls.h"
#include "game/lists/GameFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The game in play, past its opening screen and tutorial, with every message it shows kep
class StorageNoticeTest : public fixtures::GameFixture {
protected:
    void IntoPlay() {
        World().settings.openingScreen->SetActive(false);
        World().settings.tutorialPanel->SetActive(false);
        World().hints.notificationObject->SetActive(false);
        session->Events().AddListener([this](const std::string& type, const nlohmann::json& e) {
            if (type == "notification") shown.push_back(e["description"].get<std::string>());
        });
        Frames(2);
    }
    void CloseDialog() { World().hints.notificationObject->SetActive(false); }

    fixtures::RecordingFileCalls calls;
    std::vector<std::string> shown;
};

// Each file the game keeps, when its write fails during play (the disk full, an I/O error):
// told once in the dialog with the reason, tried again at every later write of it, and nothing
// more said once one succeeds.
TEST_F(StorageNoticeTest, AFailedWriteOfAnyKeptFileIsToldOnceAndTriedAgainUntilItSucceeds) {
    const struct {
        const char* file;
        const char* told;
        std::function<void(int)> write; // the n-th write of it since the start
    } files[] = {
        {"progress.sav", "Your progress could not be saved (Input/output error)",
         [this](int) { DiscoverMore(1); }},
        {"preferences.json", "Your settings could not be saved (Input/output error)",
         [this](int) { World().settings.settingsControl->SoundButton(); }},
        {"gameservices.json", "Your achievements could not be saved (Input/output error)",
         [this](int n) { World().discovery.achievements->UnlockAchievement(n + 1); }},
        {"board.json", "The work area could not be saved (Input/output error)",
         [this](int n) {
             Place(Catalogue().elementDataBase.ItemList[static_cast<size_t>(n)]);
             Frames(40); // the board stands still for its save delay
         }},
        {"collection.json",
         "Your time played and hints used could not be saved (Input/output error)",
         [this](int) { World().discovery.collectionRecord->Store(); }},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.file);
        session.reset();
        std::filesystem::remove_all(dataDir);
        StartGame();
        shown.clear();
        IntoPlay();
        const std::string path = dataDir + "/" + file.file;

        calls.Fail("rename", file.file);
        file.write(0);
        Frames(2);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find(file.told), std::string::npos) << shown[0];
        EXPECT_NE(shown[0].find("tries again"), std::string::npos) << shown[0];
        EXPECT_EQ(World().hints.notification->title->text, "NOT SAVING");
        CloseDialog();

        calls.Clear();
        file.write(1);
        Frames(2);
        EXPECT_EQ(fixtures::WriteSteps(calls.Calls(), path).size() > 0, true) << "tried again";
        EXPECT_EQ(shown.size(), 1u) << "told once, not at every write";

        calls.Fail("", "");
        calls.Clear();
        file.write(2);
        Frames(2);
        EXPECT_EQ(fixtures::WriteSteps(calls.Calls(), path), fixtures::kDurableWrite);
        EXPECT_EQ(shown.size(), 1u) << "nothing more once it is saved";
        EXPECT_FALSE(World().hints.notificationObject->ActiveInHierarchy());
    }
}

} // namespace
