#include "game/lists/GameFixture.h"

#include "game/discovery/DiscoveryPanelController.h"
#include "game/discovery/NewMineralButton.h"
#include "game/hints/InterstitialAdsControl.h"
#include "game/lists/ElementPanelController.h"
#include "services/advertising/OfflineAdvertisingService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The interstitial's pacing in the built game: which moments are breaks, and the newcomer's
// grace with the numbers the game is authored with.
class InterstitialBreaksTest : public fixtures::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Frames(125); // the adverts have loaded
        ASSERT_TRUE(Advertising().IsReady("Interstitial_Android"));
    }
    services::OfflineAdvertisingService& Advertising() const { return *World().hints.advertising; }
    game::InterstitialAdsControl& Pacing() const { return *World().hints.interstitialAdsControl; }
    // An interstitial armed, then a break: whether it came on screen (it is closed again).
    bool ArmedBreakShows() {
        Pacing().isAdsPlayable = true;
        Pacing().ShowInterstitialAds();
        const bool shown = Advertising().ShowingPlacement() == "Interstitial_Android";
        if (shown) Advertising().Close();
        Pacing().isAdsPlayable = false;
        Frames(125); // loaded again
        return shown;
    }
    // Plays on until the game has run `seconds` since its start.
    void RunUntil(double seconds) {
        while (session->GetScene().time.sinceStart < seconds)
            session->RunFrame(0.25);
    }
};

TEST_F(InterstitialBreaksTest, EachNaturalBreakShowsAnArmedInterstitial) {
    const struct Break {
        const char* name;
        std::function<void()> take;
    } breaks[] = {
        {"the discovery panel closing",
         [&] { World().discovery.discoveryPanelController->Close(); }},
        {"the new mineral's button", [&] { World().discovery.newMineralButton->Control(); }},
        {"the new elements panel closing", [&] { World().lists.elementPanelController->Close(); }},
    };
    Pacing().firstAfterDiscoveries = 0; // past the newcomer's grace
    Pacing().firstAfterSeconds = 0;
    for (const Break& b : breaks) {
        SCOPED_TRACE(b.name);
        Pacing().isAdsPlayable = true;
        b.take();
        Frames(30);
        EXPECT_EQ(Advertising().ShowingPlacement(), "Interstitial_Android");
        EXPECT_FALSE(Pacing().isAdsPlayable) << "spent";
        Advertising().Close();
        Frames(125); // loaded again
    }
}

// The newcomer sees none before the tenth discovery and five minutes of play: both halves of
// the grace, with the numbers the game ships with.
constexpr int kGraceDiscoveries = 10;
constexpr double kGraceSeconds = 300;

TEST_F(InterstitialBreaksTest, TheGraceWaitsForTheTenthDiscovery) {
    DiscoverMore(kGraceDiscoveries - 1);
    Frames(2);
    RunUntil(kGraceSeconds + 1);
    EXPECT_FALSE(ArmedBreakShows()) << "one discovery short, in play long enough";
    DiscoverMore(1);
    Frames(2);
    EXPECT_TRUE(ArmedBreakShows()) << "enough of both";
}

TEST_F(InterstitialBreaksTest, TheGraceWaitsForFiveMinutesOfPlay) {
    DiscoverMore(kGraceDiscoveries);
    Frames(2);
    RunUntil(kGraceSeconds - 5);
    EXPECT_FALSE(ArmedBreakShows()) << "the discoveries made, too early in play";
    RunUntil(kGraceSeconds + 1);
    EXPECT_TRUE(ArmedBreakShows()) << "enough of both";
}

} // namespace
