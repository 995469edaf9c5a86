/*
 * Drives the offline game services client together with a real banner component and checks which
 * achievements get announced, in what order and for how long. Reports enter through the client;
 * the banner shows one name, holds the others back, and its "banner" events are collected by the
 * fixture. Time advances by stepping the scene's frames.
 */
#include "SceneFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "services/gameservices/AchievementBanner.h"
#include "services/gameservices/OfflineGameServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The offline client with its banner on a bare scene.
class AchievementBannerTest : public fixtures::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::SceneObject& object = scene->CreateObject("Banner");
        banner = &object.AddComponent<services::AchievementBanner>();
        banner->client = &client;
        banner->name = &scene->CreateObject("Name", &object).AddComponent<engine::TextLabel>();
        // Starts hidden, so the later check that the object is active shows that a report switched
        // it on.
        object.SetActive(false);
        events.AddListener([this](const std::string& type, const nlohmann::json& fields) {
            if (type == "banner") shown.push_back(fields["name"]);
        });
        scene->Load();
        client.Attach(dataDir, log, clock,
                      {{"first", "First Steps", ""},
                       {"second", "Second Wind", ""},
                       {"third", "Third Time", ""}},
                      nullptr);
        client.AttachBanner(banner);
        // Sign-in ends the set-up, since reports made while signed out announce nothing.
        client.Authenticate(nullptr);
    }
    void TearDown() override {
        client.Detach(nullptr);
        SceneFixture::TearDown();
    }
    void Report(const std::string& id) { client.ReportProgress(id, 100.0, nullptr); }
    // Converts at 60 frames a second, rounding to the nearest: 2.9 gives 174 and 0.2 gives 12. The
    // added 0.5 keeps a product just under a whole number from losing a frame to the cast.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    services::OfflineGameServices client;
    services::AchievementBanner* banner = nullptr;
    std::vector<std::string> shown;
};

TEST_F(AchievementBannerTest, FirstCompletionsTakeTurnsForAboutThreeSecondsEach) {
    Report("second");
    Report("first");
    Report("second"); // reported again: already unlocked, no second banner
    Report("unknown");
    EXPECT_TRUE(banner->Object().ActiveSelf());
    EXPECT_EQ(banner->Showing(), "Second Wind");
    EXPECT_EQ(banner->name->text, "Second Wind");
    // The name on show is not counted, and neither the repeat nor the unknown id joins the queue.
    EXPECT_EQ(banner->Waiting(), 1u);
    Seconds(2.9);
    EXPECT_EQ(banner->Showing(), "Second Wind");
    Seconds(0.2);
    EXPECT_EQ(banner->Showing(), "First Steps");
    Report("third"); // one coming while another shows waits its turn
    Seconds(3);
    EXPECT_EQ(banner->Showing(), "Third Time");
    Seconds(3);
    EXPECT_EQ(banner->Showing(), "");
    EXPECT_FALSE(banner->Object().ActiveSelf());
    EXPECT_EQ(shown, (std::vector<std::string>{"Second Wind", "First Steps", "Third Time"}));

    // Signed out, nothing is reported, so nothing is announced.
    client.Detach(nullptr);
    // An id absent from the first list, so an earlier unlock cannot explain the silence.
    client.Attach(dataDir, log, clock, {{"fourth", "Fourth", ""}}, nullptr);
    client.AttachBanner(banner);
    client.ScriptSignIn(false);
    client.Authenticate(nullptr);
    client.ScriptSignIn(std::nullopt);
    Report("fourth");
    EXPECT_EQ(banner->Showing(), "");
}

} // namespace
