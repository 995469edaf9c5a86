#include "game/shell/StorageNotice.h"
#include "engine/core/EventLog.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/storage/files.h"
#include "engine/ui/TextLabel.h"
#include "game/discovery/Achievements.h"
#include "game/discovery/CollectionRecord.h"
#include "game/shell/Notification.h"
#include "game/shell/SettingsControl.h"
#include "scene/Style.h"

#include "RecordingFileCalls.h"
#include "game/lists/GameFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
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

// The longest text the game can put in the dialog: every file damaged at start (each copy
// kept, so each is still written) and then each one's write failing, for the longest reason
// (a file has taken the data folder's place), before the covering screens have gone: ten
// paragraphs in one dialog. On a phone's screen and a short desktop
// window alike, the text lies inside the dialog's body and the dialog inside the screen; hiding
// it puts the layout back for the next message.
TEST_F(StorageNoticeTest, TheLongestMessageFitsInsideTheDialogOnTheScreen) {
    for (const auto& [width, height] : {std::pair{720, 1280}, {720, 1680}, {1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        session.reset();
        std::filesystem::remove_all(dataDir);
        StartGame(width, height);
        StartFound(120); // three figures in what came back
        session.reset();
        const std::string progress = engine::ReadWholeFile(dataDir + "/progress.sav").value();
        ASSERT_TRUE(engine::WriteFileAtomically(dataDir + "/progress.sav",
                                                progress.substr(0, progress.size() - 2)));
        for (const char* file :
             {"/preferences.json", "/gameservices.json", "/board.json", "/collection.json"})
            ASSERT_TRUE(engine::WriteFileAtomically(dataDir + file, "[damaged"));
        StartGame(width, height);
        std::filesystem::remove_all(dataDir);
        ASSERT_TRUE(engine::WriteFileAtomically(dataDir, "in the folder's place"));
        DiscoverMore(1);
        World().settings.settingsControl->SoundButton();
        World().discovery.achievements->UnlockAchievement(1);
        Place(Catalogue().elementDataBase.ItemList[0]);
        Frames(40);
        World().discovery.collectionRecord->Store();
        shown.clear();
        IntoPlay();

        ASSERT_EQ(shown.size(), 1u);
        size_t paragraphs = 1;
        for (size_t at = shown[0].find("\n\n"); at != std::string::npos;
             at = shown[0].find("\n\n", at + 2))
            ++paragraphs;
        EXPECT_EQ(paragraphs, 10u) << shown[0];
        EXPECT_NE(shown[0].find("(the data folder has gone and cannot be made again)"),
                  std::string::npos)
            << shown[0];

        const game::Notification& dialog = *World().hints.notification;
        const engine::TextLabel& text = *dialog.description;
        const engine::Rect body = dialog.downPanel->WorldRect();
        const engine::Rect label = text.Object().WorldRect();
        const float scale = label.height / text.Object().RectSize().y;
        const float textBottom = label.Top() - text.Layout().Size().y * scale;
        EXPECT_LE(label.Top(), body.Top());
        EXPECT_GE(textBottom, body.y) << "the text ends inside the body";
        EXPECT_LE(text.Layout().Size().x, text.Object().RectSize().x);
        const engine::Rect screen = World().OverlayCanvas().WorldRect();
        EXPECT_LE(dialog.topPanel->WorldRect().Top(), screen.Top());
        EXPECT_GE(body.y, screen.y);
        EXPECT_GE(text.fontSize, game::StorageNotice::kSmallestFontSize);
        const engine::Vector2 point{body.x + 10, body.y + 10}; // the body's lower corner
        EXPECT_TRUE(
            dialog.downPanel->GetComponent<engine::BoxCollider2D>()->WorldBox().Contains(point))
            << "a touch on the grown body leaves it open";

        CloseDialog();
        EXPECT_EQ(text.fontSize, scene::style::kBodySize);
        EXPECT_EQ(World().hints.notificationObject->AnchoredPosition(),
                  dialog.notificationAnchoredPosition);
        EXPECT_EQ(dialog.downPanel->Rect().sizeDelta, dialog.downPanelSizeDelta);
    }
}

} // namespace
