#include "game/discovery/achievementprogress.h"
#include "engine/ui/TextLabel.h"
#include "game/discovery/Achievements.h"
#include "game/lists/GameFixture.h"
#include "services/gameservices/AchievementsScreen.h"

#include <gtest/gtest.h>

#include <deque>

// The achievements screen says how far the player is towards each locked achievement.
namespace {

TEST(AchievementProgress, CountsTheDiscoveriesOrTheFamilysMembersFound) {
    std::deque<game::Item> items(4);
    const std::vector<const game::Item*> family = {&items[0], &items[1], &items[2]};
    const std::vector<const game::Item*> found = {&items[3], &items[1], &items[0]};
    EXPECT_EQ(game::ProgressText(game::MilestoneGoal(138), found), "3 / 138");
    EXPECT_EQ(game::ProgressText(game::MilestoneGoal(2), found), "2 / 2") << "never past it";
    EXPECT_EQ(game::ProgressText(game::FamilyGoal("Silicates", family), found), "Silicates 2 / 3");
    EXPECT_EQ(game::ProgressText(game::FamilyGoal("Silicates", family), {}), "Silicates 0 / 3");
}

class AchievementProgressScreenTest : public fixtures::GameFixture {};

TEST_F(AchievementProgressScreenTest, LockedRowsShowTheirProgressAndUnlockedOnesTheirDay) {
    DiscoverMore(5); // the fifth discovery's panel unlocks the first achievement
    Frames(1);
    World().discovery.achievements->ShowAchievements();
    Frames(1);
    const services::AchievementsScreen& screen = *World().discovery.achievementsScreen;
    ASSERT_TRUE(screen.Showing());
    ASSERT_EQ(screen.rows.size(), 13u);
    EXPECT_EQ(screen.rows[0].state->text.rfind("Unlocked ", 0), 0u) << screen.rows[0].state->text;
    EXPECT_EQ(screen.rows[0].state->text.find('/'), std::string::npos);
    EXPECT_EQ(screen.rows[1].state->text, "Locked\n5 / 25");
    EXPECT_EQ(screen.rows[3].state->text, "Locked\n5 / 138");

    size_t silicates = 0;
    for (const game::Item* mineral : Catalogue().silicateMineralList)
        silicates += std::count(World().UnlockedMineralList().listSO.begin(),
                                World().UnlockedMineralList().listSO.end(), mineral);
    EXPECT_EQ(screen.rows[12].state->text,
              "Locked\nSilicates " + std::to_string(silicates) + " / " +
                  std::to_string(Catalogue().silicateMineralList.size()));
}

} // namespace
