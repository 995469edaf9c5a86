/*
 * Plays the real game through a fixture to check when the finale opens and closes, what it shows,
 * and how its play time and hint count survive on disk. The panel test sets the figures first and
 * then makes the last discovery, because that discovery opens the finale. The file tests end the
 * session or restart it, so that the record has to load again from the data folder.
 */
#include "engine/storage/files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/discovery/CollectionRecord.h"
#include "game/discovery/FinaleControl.h"
#include "game/lists/GameFixture.h"
#include "game/shell/BackKeyControl.h"
#include "game/shell/ButtonsControl.h"
#include "game/shell/TutorialControl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// Once the last mineral's panel closes, the finale shows the whole collection and its figures;
// Back or a touch closes it and the end banner opens it again. Its figures keep to a file of
// their own.
namespace {

class FinaleTest : public fixtures::GameFixture {
protected:
    game::FinaleControl& Finale() { return *World().discovery.finale; }
    game::CollectionRecord& Record() { return *World().discovery.collectionRecord; }
    std::string RecordPath() const { return dataDir + "/collection.json"; }
};

TEST_F(FinaleTest, TheLastDiscoveryOpensItAndBackOrTheBannerCloseAndReopenIt) {
    const int all = static_cast<int>(Catalogue().mineralDataBase.ItemList.size());
    // Starting two short of the full catalogue lets the first DiscoverMore prove that one missing
    // mineral keeps the finale shut, and the second complete the collection.
    StartFound(all - 2);
    World().settings.tutorialControl->End();
    DiscoverMore(1);
    EXPECT_FALSE(Finale().Showing()) << "one mineral still to find";

    // This is 7510 seconds, shown as 2 h 05 min: the 10 odd seconds are dropped and the minutes
    // padded to two digits. The next minute is 50 seconds off, so a little play time added by a
    // frame does not change the text.
    Record().playSeconds = 2 * 3600 + 5 * 60 + 10;
    Record().hintsUsed = 7;
    DiscoverMore(1);
    Frames(1);
    ASSERT_TRUE(Finale().Showing());
    EXPECT_EQ(Finale().timeText->text, "Time played: 2 h 05 min");
    EXPECT_EQ(Finale().hintsText->text, "Hints used: 7");
    const auto& found = World().UnlockedMineralList().listSO;
    EXPECT_EQ(Finale().firstText->text, "First find: " + found.front()->displayName);
    EXPECT_EQ(Finale().lastText->text, "Last find: " + found.back()->displayName);
    ASSERT_EQ(Finale().pictures.size(), static_cast<size_t>(all));
    for (const engine::Image* picture : Finale().pictures)
        EXPECT_TRUE(picture->sprite && picture->Object().ActiveSelf());

    World().sidePanels.backKeyControl->Back();
    EXPECT_FALSE(Finale().Showing()) << "Back closes it";
    ASSERT_TRUE(World().lists.endBanner->ActiveInHierarchy());
    World().lists.endBanner->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(Finale().Showing()) << "the end banner opens it again";

    Finale().encyclopediaButton->Click();
    Frames(60);
    EXPECT_FALSE(Finale().Showing());
    EXPECT_TRUE(World().sidePanels.buttonsControl->isEncyclopediaOpen);
}

TEST(FinaleTimeText, HoursAndMinutes) {
    // Below one hour the hour part is left out, so 740 seconds reads 12 min. Hours do not roll
    // over into days: 31 stays 31.
    EXPECT_EQ(game::FinaleControl::TimeText(0), "Time played: 0 min");
    EXPECT_EQ(game::FinaleControl::TimeText(12 * 60 + 20), "Time played: 12 min");
    EXPECT_EQ(game::FinaleControl::TimeText(3600 * 31 + 59 * 60), "Time played: 31 h 59 min");
}

TEST_F(FinaleTest, TheFiguresKeepToTheirOwnFileAcrossARestart) {
    Record().playSeconds = 100;
    Record().hintsUsed = 2;
    Record().Store();
    Restart();
    // Play time may go on counting after the restart, so it is checked as a lower bound, while the
    // hint count must match exactly.
    EXPECT_GE(Record().playSeconds, 100);
    EXPECT_EQ(Record().hintsUsed, 2);
    EXPECT_TRUE(Record().SavingOn());
}

TEST_F(FinaleTest, ADamagedFileKeepsItsWholeFiguresAndACopy) {
    session.reset();
    {
        // The play time is a valid number but the hint count is a string, so the first is kept and
        // the second falls back to 0. The temporary stream closes at the end of this statement,
        // which puts the text on disk before StartGame reads it.
        std::ofstream(RecordPath())
            << R"({"format":"druse-collection","version":1,"playSeconds":500,"hintsUsed":"x"})";
    }
    StartGame();
    EXPECT_EQ(Record().playSeconds >= 500 && Record().playSeconds < 501, true);
    EXPECT_EQ(Record().hintsUsed, 0);
    EXPECT_TRUE(Record().SavingOn());
    EXPECT_TRUE(engine::FileExists(RecordPath() + ".damaged"));
}

TEST_F(FinaleTest, AFileThatCannotBeReadIsLeftAloneAndNotWritten) {
    session.reset();
    std::filesystem::create_directory(RecordPath()); // a folder where the file should be
    StartGame();
    EXPECT_FALSE(Record().SavingOn());
    EXPECT_FALSE(Record().Problem().empty());
    // Saving is off here, so Store must leave the folder in place.
    Record().Store();
    EXPECT_TRUE(std::filesystem::is_directory(RecordPath()));
}

} // namespace
