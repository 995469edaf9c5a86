#include "SceneFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "services/advertising/AdvertCard.h"
#include "services/advertising/OfflineAdvertisingService.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using services::ShowResult;

// Writes down every callback as one line.
struct Recorder : services::AdvertisingListener {
    std::vector<std::string> calls;
    void OnAdsReady(const std::string& id) override { calls.push_back("ready " + id); }
    void OnAdsDidError(const std::string&) override { calls.push_back("error"); }
    void OnAdsDidStart(const std::string& id) override { calls.push_back("start " + id); }
    void OnAdsDidFinish(const std::string& id, ShowResult result) override {
        calls.push_back("finish " + id + " " + services::ShowResultName(result));
    }
};

class OfflineAdvertisingServiceTest : public fixtures::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::SceneObject& host = scene->CreateObject("Advert");
        service = &host.AddComponent<services::OfflineAdvertisingService>();
        service->loadingSeconds = 1;
        service->placements = {{"Rewarded_Android", 15, true}, {"Interstitial_Android", 5, false}};
        engine::SceneObject& cardObject = scene->CreateObject("Card", &host);
        service->card = &cardObject.AddComponent<services::AdvertCard>();
        cardObject.SetActive(false);
        subscription = service->AddListener(&recorder);
        scene->Load();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    void InitializeAndLoad() {
        service->Initialize("1234567", false);
        Seconds(1.1);
        recorder.calls.clear();
    }

    services::OfflineAdvertisingService* service = nullptr;
    Recorder recorder;
    engine::Subscription subscription;
};

TEST_F(OfflineAdvertisingServiceTest, PlacementsBecomeReadyAfterTheLoadingTime) {
    EXPECT_FALSE(service->IsReady("Rewarded_Android"));
    service->Initialize("1234567", false);
    Seconds(0.5);
    EXPECT_FALSE(service->IsReady("Rewarded_Android"));
    EXPECT_TRUE(recorder.calls.empty());
    Seconds(0.6);
    EXPECT_TRUE(service->IsReady("Rewarded_Android"));
    EXPECT_TRUE(service->IsReady("Interstitial_Android"));
    EXPECT_FALSE(service->IsReady("Banner_Android"));
    Frames(1);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"ready Rewarded_Android", "ready Interstitial_Android"}));
}

TEST_F(OfflineAdvertisingServiceTest, AListenerHearsForAsLongAsItsSubscriptionLives) {
    Recorder dropped, kept;
    { const engine::Subscription ended = service->AddListener(&dropped); }
    engine::Subscription keeping = service->AddListener(&kept);
    InitializeAndLoad();
    EXPECT_TRUE(dropped.calls.empty()) << "a dropped subscription's listener is never called";
    EXPECT_EQ(kept.calls,
              (std::vector<std::string>{"ready Rewarded_Android", "ready Interstitial_Android"}));

    scene->Destroy(&service->Object());
    Frames(1);
    keeping.Reset(); // ending it after the service has gone does nothing
}

TEST_F(OfflineAdvertisingServiceTest, AGameIdThatIsNoNumberReportsAnErrorAndNeverLoads) {
    service->Initialize("my-game", false);
    Seconds(2);
    EXPECT_FALSE(service->IsReady("Rewarded_Android"));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"error"}));
}

TEST_F(OfflineAdvertisingServiceTest, ClosingTheCardReportsByKindAndTime) {
    struct Case {
        const char* placement;
        double watched;
        const char* result;
    };
    for (const Case& c :
         {Case{"Rewarded_Android", 14.5, "skipped"}, Case{"Rewarded_Android", 15.1, "finished"},
          Case{"Interstitial_Android", 1, "finished"},
          Case{"Interstitial_Android", 6, "finished"}}) {
        SCOPED_TRACE(std::string(c.placement) + " closed after " + std::to_string(c.watched));
        if (!service->IsInitialized()) InitializeAndLoad();
        recorder.calls.clear();
        service->Show(c.placement);
        EXPECT_TRUE(recorder.calls.empty()) << "callbacks never arrive inside Show";
        EXPECT_TRUE(service->card->Object().ActiveSelf());
        EXPECT_FALSE(service->IsReady(c.placement)) << "one advert at a time";
        Seconds(c.watched);
        service->Close();
        EXPECT_FALSE(service->card->Object().ActiveSelf());
        Frames(1);
        EXPECT_EQ(recorder.calls, (std::vector<std::string>{std::string("start ") + c.placement,
                                                            std::string("finish ") + c.placement +
                                                                " " + c.result}));
        EXPECT_TRUE(service->IsReady(c.placement));
    }
}

TEST_F(OfflineAdvertisingServiceTest, TheScriptedFailureSpoilsOnlyTheNextShow) {
    InitializeAndLoad();
    service->FailNextShow();
    service->Show("Rewarded_Android");
    EXPECT_FALSE(service->IsShowing());
    Frames(1);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"error", "finish Rewarded_Android failed"}));
    recorder.calls.clear();
    service->Show("Rewarded_Android");
    EXPECT_TRUE(service->IsShowing());
}

TEST_F(OfflineAdvertisingServiceTest, SwitchingReadinessOffAndOnAgain) {
    service->Initialize("1234567", false);
    service->SetAvailable(false);
    Seconds(2);
    EXPECT_FALSE(service->IsReady("Rewarded_Android")) << "loading waits while unavailable";
    service->Show("Rewarded_Android");
    Frames(1);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"error", "finish Rewarded_Android failed"}));
    recorder.calls.clear();
    service->SetAvailable(true);
    EXPECT_TRUE(service->IsReady("Rewarded_Android"));
    Frames(1);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"ready Rewarded_Android", "ready Interstitial_Android"}));
}

TEST_F(OfflineAdvertisingServiceTest, TheCardShowsOnlyFactsAboutDiscoveredMinerals) {
    engine::SceneObject& cardObject = service->card->Object();
    service->card->titleText =
        &scene->CreateObject("Title", &cardObject).AddComponent<engine::TextLabel>();
    service->facts = {{"Ruby", "red", nullptr, "Ruby"},
                      {"Quartz", "clear", nullptr, "Quartz"},
                      {"Galena", "grey", nullptr, "Galena"},
                      {"Streak", "general", nullptr, ""}};
    service->enoughMineralFacts = 2;
    std::set<std::string> discovered;
    service->isDiscovered = [&discovered](const std::string& id) {
        return discovered.count(id) > 0;
    };
    InitializeAndLoad();
    struct Case {
        std::set<std::string> discovered;
        std::set<std::string> shown;
    };
    for (const Case& c : {Case{{}, {"Streak"}}, Case{{"Quartz"}, {"Quartz", "Streak"}},
                          Case{{"Quartz", "Galena"}, {"Quartz", "Galena"}}}) {
        discovered = c.discovered;
        std::set<std::string> shown;
        for (int i = 0; i < 40; ++i) {
            service->Show("Interstitial_Android");
            shown.insert(service->card->titleText->text);
            service->Close();
            Frames(1);
        }
        EXPECT_EQ(shown, c.shown) << c.discovered.size() << " discovered";
    }
}

} // namespace
