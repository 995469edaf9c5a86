#include "SceneFixture.h"

#include "engine/core/SceneObject.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/hints/AdsManager.h"
#include "game/hints/HintMarketControl.h"
#include "game/hints/InterstitialAdsControl.h"
#include "services/advertising/AdvertCard.h"
#include "services/advertising/OfflineAdvertisingService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The bridge and its pacing on the offline service, with a period of 120 s.
class InterstitialAdsControlTest : public fixtures::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::SceneObject& advert = scene->CreateObject("Advert");
        service = &advert.AddComponent<services::OfflineAdvertisingService>();
        service->loadingSeconds = 1;
        service->placements = {{"Rewarded_Android", 15, true}, {"Interstitial_Android", 5, false}};
        engine::SceneObject& card = scene->CreateObject("Card", &advert);
        service->card = &card.AddComponent<services::AdvertCard>();
        card.SetActive(false);

        engine::SceneObject& ads = scene->CreateObject("Advertising");
        manager = &ads.AddComponent<game::AdsManager>();
        manager->gameId = "1234567";
        manager->advertising = service;
        pacing = &ads.AddComponent<game::InterstitialAdsControl>();
        pacing->time = 120;
        market = &ads.AddComponent<game::HintMarketControl>();
        pacing->hintMarketControl = market;
        pacing->mineralList = &discovered;
        events.AddListener([this](const std::string& type, const nlohmann::json& fields) {
            if (type == "ad" && fields.value("callback", "") == "start")
                starts.push_back(fields["placement"]);
        });
        scene->Load();
    }
    void RunUntil(double seconds) {
        while (scene->time.sinceStart < seconds - 1e-9)
            Frames(1);
    }
    // A natural break; true when it put an interstitial on screen (which is then closed).
    bool BreakShows() {
        pacing->ShowInterstitialAds();
        const bool shown = service->ShowingPlacement() == "Interstitial_Android";
        if (shown) service->Close();
        return shown;
    }

    services::OfflineAdvertisingService* service = nullptr;
    game::AdsManager* manager = nullptr;
    game::InterstitialAdsControl* pacing = nullptr;
    game::HintMarketControl* market = nullptr;
    std::vector<std::string> starts;
    game::UnlockedItemList discovered;
    std::vector<game::Item> minerals = std::vector<game::Item>(12);
};

TEST_F(InterstitialAdsControlTest, AtMostOneInterstitialPerPeriodAndNoneInTheFirst) {
    RunUntil(110);
    EXPECT_FALSE(BreakShows());
    RunUntil(130);
    EXPECT_TRUE(BreakShows());
    RunUntil(200);
    EXPECT_FALSE(BreakShows());
    RunUntil(250);
    EXPECT_TRUE(BreakShows());
    Frames(1);
    EXPECT_EQ(starts, (std::vector<std::string>{"Interstitial_Android", "Interstitial_Android"}));
}

TEST_F(InterstitialAdsControlTest, ARewardedAdvertSpendsTheNextTickAndKeepsTheArmedOne) {
    RunUntil(150);
    ASSERT_TRUE(pacing->isAdsPlayable) << "armed at 120, not yet used";
    market->isThisRewardedAds = true; // what the hint button does as it starts its advert
    manager->PlayRewardedAd([] {});
    service->Close();
    RunUntil(200);
    EXPECT_FALSE(BreakShows());
    EXPECT_TRUE(pacing->isAdsPlayable) << "a break during the hint's period keeps the armed one";
    RunUntil(241);
    EXPECT_FALSE(market->isThisRewardedAds) << "the tick at 240 only clears the flag";
    EXPECT_TRUE(BreakShows());
    EXPECT_FALSE(BreakShows());
    RunUntil(361);
    EXPECT_TRUE(BreakShows()) << "the tick at 360 arms again";
}

TEST_F(InterstitialAdsControlTest, AnUnreadyServiceLosesThatPeriodsInterstitial) {
    RunUntil(130);
    service->SetAvailable(false);
    EXPECT_FALSE(BreakShows());
    EXPECT_FALSE(pacing->isAdsPlayable);
    service->SetAvailable(true);
    EXPECT_FALSE(BreakShows());
}

TEST_F(InterstitialAdsControlTest, OnlyAWatchedRewardedAdvertRunsTheSuccessAction) {
    RunUntil(2);
    for (const bool watched : {false, true}) {
        int awarded = 0;
        manager->PlayRewardedAd([&awarded] { ++awarded; });
        RunUntil(scene->time.sinceStart + (watched ? 15.5 : 3));
        service->Close();
        Frames(1);
        EXPECT_EQ(awarded, watched ? 1 : 0) << (watched ? "watched" : "skipped");
    }
    manager->PlayAds();
    RunUntil(scene->time.sinceStart + 6);
    service->Close();
    Frames(1);
    EXPECT_EQ(starts.back(), "Interstitial_Android");
}

TEST_F(InterstitialAdsControlTest, ANewcomerSeesNoneBeforeTheTenthDiscoveryAndFiveMinutes) {
    pacing->firstAfterDiscoveries = 10;
    pacing->firstAfterSeconds = 300;
    auto discover = [this](size_t count) {
        discovered.listSO.clear();
        for (size_t i = 0; i < count; ++i)
            discovered.listSO.push_back(&minerals[i]);
    };
    discover(12);
    RunUntil(130);
    EXPECT_FALSE(BreakShows()) << "found enough, but not five minutes of play yet";
    EXPECT_TRUE(pacing->isAdsPlayable) << "the armed one waits for the grace to end";
    discover(9);
    RunUntil(310);
    EXPECT_FALSE(BreakShows()) << "five minutes played, but only nine found";
    discover(10);
    EXPECT_TRUE(BreakShows()) << "the tenth discovery's break";
    EXPECT_FALSE(BreakShows()) << "and still one a period";
}

TEST_F(InterstitialAdsControlTest, ARewardedAdvertThatCannotBeShownRunsTheFailureActionOnce) {
    struct Case {
        const char* what;
        bool available;
        bool fails;
        double watched;
        int successes;
        int failures;
    };
    RunUntil(2);
    for (const Case& c :
         {Case{"not ready", false, false, 0, 0, 1},
          Case{"an error, then a failed finish", true, true, 0, 0, 1},
          Case{"skipped", true, false, 3, 0, 0}, Case{"watched", true, false, 15.5, 1, 0}}) {
        SCOPED_TRACE(c.what);
        service->SetAvailable(c.available);
        if (c.fails) service->FailNextShow();
        int successes = 0, failures = 0;
        manager->PlayRewardedAd([&successes] { ++successes; }, [&failures] { ++failures; });
        RunUntil(scene->time.sinceStart + c.watched);
        service->Close();
        Frames(2);
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(failures, c.failures);
        service->SetAvailable(true);
        Frames(1);
    }
}

} // namespace
