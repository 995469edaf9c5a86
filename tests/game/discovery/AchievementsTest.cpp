#include "SceneFixture.h"

#include "engine/core/SceneObject.h"
#include "game/discovery/Achievements.h"
#include "services/gameservices/AchievementsScreen.h"
#include "services/gameservices/OfflineGameServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// The reporter over an offline game-services client, attached to this test's folder.
class AchievementsTest : public fixtures::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        client = std::make_unique<services::OfflineGameServices>();
        engine::SceneObject& screenObject = scene->CreateObject("Screen");
        screen = &screenObject.AddComponent<services::AchievementsScreen>();
        screen->client = client.get();
        screenObject.SetActive(false);
        host = &scene->CreateObject("Host");
        std::vector<services::OfflineGameServices::AchievementInfo> infos;
        for (int n = 1; n <= 13; ++n) {
            ids.push_back("id-" + std::to_string(n));
            infos.push_back({ids.back(), "Title " + std::to_string(n), ""});
        }
        client->Attach(dataDir, log, clock, infos, screen);
        events.AddListener([this](const std::string& type, const nlohmann::json& fields) {
            if (type == "achievement") reported.push_back(fields["id"]);
        });
    }
    void TearDown() override {
        client->ScriptSignIn(std::nullopt);
        SceneFixture::TearDown(); // the screen goes with the scene and detaches itself
    }
    game::Achievements& Reporter() {
        // Added to a live object after the load, it is created at once and starts next frame.
        auto& reporter = host->AddComponent<game::Achievements>();
        reporter.ID_Array = ids;
        reporter.client = client.get();
        return reporter;
    }
    bool Logged(const std::string& line) const {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }

    std::unique_ptr<services::OfflineGameServices> client;
    services::AchievementsScreen* screen = nullptr;
    engine::SceneObject* host = nullptr;
    std::vector<std::string> ids;
    std::vector<std::string> reported;
};

TEST_F(AchievementsTest, NumbersMapToTheirIdentifiersOnceSignedIn) {
    game::Achievements& reporter = Reporter();
    scene->Load();
    Frames(1);
    EXPECT_TRUE(Logged("Logged in successfully"));
    for (int number : {1, 13, 0, 14, 7})
        reporter.UnlockAchievement(number);
    EXPECT_EQ(reported, (std::vector<std::string>{"id-1", "id-13", "id-7"}));
    EXPECT_EQ(client->UnlockedIds(), (std::vector<std::string>{"id-1", "id-13", "id-7"}));

    reporter.ShowAchievements();
    EXPECT_TRUE(screen->Object().ActiveSelf());
}

TEST_F(AchievementsTest, AFailedSignInMakesReportsAndTheScreenDoNothing) {
    client->ScriptSignIn(false);
    game::Achievements& reporter = Reporter();
    scene->Load();
    Frames(1);
    EXPECT_TRUE(Logged("Login Failed"));
    reporter.UnlockAchievement(1);
    reporter.ShowAchievements();
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(client->UnlockedIds().empty());
    EXPECT_FALSE(screen->Object().ActiveSelf());
}

TEST_F(AchievementsTest, TheClientIsActivatedOnceForEveryReporterItServes) {
    const game::Achievements& first = Reporter();
    scene->Load();
    Frames(1);
    EXPECT_EQ(client->ActivationCount(), 1);
    EXPECT_EQ(first.platform, client.get());
    const game::Achievements& second = Reporter();
    Frames(1);
    EXPECT_EQ(client->ActivationCount(), 1);
    EXPECT_EQ(second.platform, client.get());
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(), "Logged in successfully"), 2);
}

} // namespace
