#include "SceneFixture.h"
#include "engine/core/SceneObject.h"
#include "game/hints/TestDialog.h"

#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/SaveControl.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/discovery/DiscoveryPanelController.h"
#include "game/encyclopedia/EncyclopediaStorage.h"
#include "game/hints/AdsManager.h"
#include "game/hints/AdsTimeControl.h"
#include "game/hints/HintMarketControl.h"
#include "game/shell/ButtonsControl.h"
#include "game/workplace/SFXManager.h"
#include "scene/ProgressRecord.h"
#include "services/advertising/AdvertCard.h"
#include "services/advertising/OfflineAdvertisingService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

using game::Item;

// A hint market on a small catalogue, with the offline advertising service and the dialog.
//   minerals, in catalogue order:  0 Rust = Iron + Oxygen (Iron stays locked)
//                                  1 Brine = Hydrogen + Salt (a mineral)
//                                  2 Glass = Silicon + Silicon
//                                  3 Salt = Sodium + Chlorine
//                                  4 Broken = Chlorine + (nothing)
class HintMarketControlTest : public fixtures::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        for (const char* name : {"Hydrogen", "Oxygen", "Sodium", "Chlorine", "Silicon", "Iron"})
            elements.ItemList.emplace_back().name = name;
        minerals.ItemList.resize(5);
        Mineral(0, "Rust", Element("Iron"), Element("Oxygen"));
        Mineral(1, "Brine", Element("Hydrogen"), &minerals.ItemList[3]);
        Mineral(2, "Glass", Element("Silicon"), Element("Silicon"));
        Mineral(3, "Salt", Element("Sodium"), Element("Chlorine"));
        Mineral(4, "Broken", Element("Chlorine"), nullptr);
        const scene::ProgressRecord record{unlockedElements, elements, unlockedMinerals, minerals};
        record.AuthorStartingElements(); // all but Iron

        dialog = std::make_unique<fixtures::TestDialog>(*scene);
        engine::SceneObject& advert = scene->CreateObject("Advert");
        service = &advert.AddComponent<services::OfflineAdvertisingService>();
        service->loadingSeconds = 0;
        service->placements = {{"Rewarded_Android", 15, true}, {"Interstitial_Android", 5, false}};
        engine::SceneObject& card = scene->CreateObject("Card", &advert);
        service->card = &card.AddComponent<services::AdvertCard>();
        card.SetActive(false);

        engine::SceneObject& manager = scene->CreateObject("GameManager");
        save = &record.Build(manager);

        ads = &manager.AddComponent<game::AdsManager>();
        ads->gameId = "1234567";
        ads->advertising = service;
        market = &manager.AddComponent<game::HintMarketControl>();
        market->adsManager = ads;
        market->saveControl = save;
        market->mineralDataBase = &minerals;
        market->elementList = &unlockedElements;
        market->mineralList = &unlockedMinerals;
        market->notification = dialog->notification;

        hintsPanel = &scene->CreateObject("HintsPanel");
        allowance = &hintsPanel->AddComponent<game::AdsTimeControl>();
        allowance->amountText =
            &scene->CreateObject("Amount", hintsPanel).AddComponent<engine::TextLabel>();
        allowance->timeText =
            &scene->CreateObject("Time", hintsPanel).AddComponent<engine::TextLabel>();
        market->adsTimeControl = allowance;
        giftButton = &scene->CreateObject("GiftButton");
        giftButton->SetActive(false);
        market->giftButton = giftButton;

        // What an award reaches, asleep: awards are pinned on the real game.
        engine::SceneObject& game = scene->CreateObject("Game");
        game.SetActive(false);
        market->soundManager = &game.AddComponent<game::SFXManager>();
        market->encyclopediaStorage = &game.AddComponent<game::EncyclopediaStorage>();
        market->buttonsControl = &game.AddComponent<game::ButtonsControl>();
        market->discoveryPanel = &scene->CreateObject("DiscoveryPanel", &game);
        market->discoveryPanel->AddComponent<game::DiscoveryPanelController>();
    }
    const Item* Element(const std::string& name) const {
        for (const Item& item : elements.ItemList)
            if (item.name == name) return &item;
        return nullptr;
    }
    void Mineral(size_t index, const char* name, const Item* a, const Item* b) {
        Item& item = minerals.ItemList[index];
        item.name = name;
        item.merge1 = a;
        item.merge2 = b;
    }
    const Item* MineralNamed(const std::string& name) const {
        for (const Item& item : minerals.ItemList)
            if (item.name == name) return &item;
        return nullptr;
    }
    // Loads the scene with this allowance stored and lets the service get ready.
    void Start(int allowanceSeconds) {
        prefs->SetInt("adsAmount", allowanceSeconds);
        prefs->SetString("saveDate", clock.Now().ToBinaryText());
        scene->Load();
        Frames(2);
    }
    void Watch(double seconds) {
        Frames(static_cast<int>(seconds * 60 + 0.5));
        service->Close();
        Frames(1);
    }
    std::string SaveFile() const { return dataDir + "/progress.sav"; }

    game::ItemDataBase elements;
    game::ItemDataBase minerals;
    game::UnlockedItemList unlockedElements;
    game::UnlockedItemList unlockedMinerals;
    std::unique_ptr<fixtures::TestDialog> dialog;
    services::OfflineAdvertisingService* service = nullptr;
    game::SaveControl* save = nullptr;
    game::AdsManager* ads = nullptr;
    game::HintMarketControl* market = nullptr;
    engine::SceneObject* hintsPanel = nullptr;
    game::AdsTimeControl* allowance = nullptr;
    engine::SceneObject* giftButton = nullptr;
};

TEST_F(HintMarketControlTest, TheFirstMakeableMineralInCatalogueOrderIsChosen) {
    struct Case {
        const char* what;
        std::vector<const char*> lockedElements;
        std::vector<const char*> discovered;
        const char* expected; // null: nothing to award
    };
    const std::vector<Case> cases = {
        {"two eligible: the earlier wins; one element twice is enough", {}, {}, "Glass"},
        {"an undiscovered mineral as ingredient is not enough", {"Silicon"}, {}, "Salt"},
        {"an unlocked element and a discovered mineral", {"Silicon"}, {"Salt"}, "Brine"},
        {"undiscovered minerals remain, none makeable", {"Silicon", "Sodium"}, {}, nullptr},
        {"everything discovered", {}, {"Rust", "Brine", "Glass", "Salt", "Broken"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unlockedElements.listSO.clear();
        for (int i = 0; i < 5; ++i)
            if (std::find_if(c.lockedElements.begin(), c.lockedElements.end(), [&](const char* n) {
                    return elements.ItemList[i].name == n;
                }) == c.lockedElements.end())
                unlockedElements.listSO.push_back(&elements.ItemList[i]);
        unlockedMinerals.listSO.clear();
        for (const char* name : c.discovered)
            unlockedMinerals.listSO.push_back(MineralNamed(name));
        const Item* found = market->FindHintMineral();
        EXPECT_EQ(found, c.expected ? MineralNamed(c.expected) : nullptr)
            << (found ? found->name : "nothing");
    }
}

TEST_F(HintMarketControlTest, RefusalsShowTheirMessageAndChangeNothing) {
    struct Case {
        const char* what;
        bool serviceReady;
        int allowanceSeconds;
        const char* title;
        const char* description;
    };
    for (const Case& c :
         {Case{"service not ready", false, 54000, "ADS ARE NOT READY ",
               "You have to wait some seconds to until ads get ready."},
          Case{"allowance a second short", true, 10799, "NO NEW ADS LEFT",
               "You have watched all ads.\nYou should wait some time to get more ads"}}) {
        SCOPED_TRACE(c.what);
        if (!scene->IsLoaded()) Start(c.allowanceSeconds);
        allowance->secondsAmount = static_cast<float>(c.allowanceSeconds);
        service->SetAvailable(c.serviceReady);
        dialog->notification->yesButton->Object().SetActive(true);
        market->HintButton();
        EXPECT_TRUE(dialog->dialog->ActiveSelf());
        EXPECT_EQ(dialog->notification->title->text, c.title);
        EXPECT_EQ(dialog->notification->description->text, c.description);
        EXPECT_EQ(dialog->notification->description->Object().AnchoredPosition().y, -35);
        EXPECT_FALSE(dialog->notification->yesButton->Object().ActiveSelf());
        EXPECT_FALSE(dialog->notification->noButton->Object().ActiveSelf());
        EXPECT_FLOAT_EQ(allowance->secondsAmount, static_cast<float>(c.allowanceSeconds));
        EXPECT_FALSE(market->isThisRewardedAds);
        EXPECT_FALSE(service->IsShowing());
        dialog->dialog->SetActive(false);
    }
}

TEST_F(HintMarketControlTest, WithNoHintToGiveNoAdvertShowsAndNothingIsCharged) {
    struct Case {
        const char* what;
        std::vector<const char*> lockedElements;
        bool everythingDiscovered;
        bool giftWaiting;
        const char* title;
        const char* description;
    };
    const std::vector<Case> cases = {
        {"everything discovered",
         {},
         true,
         true,
         "NO DISCOVERY LEFT",
         "You have discovered all minerals.\nYou don't need to watch those rewarded ads!"},
        {"a gift waits",
         {"Silicon", "Sodium"},
         false,
         true,
         "GIFT WAITING",
         game::HintMarketControl::kGiftWaitingText},
        {"nothing makeable and no gift",
         {"Silicon", "Sodium"},
         false,
         false,
         "NO HINT YET",
         game::HintMarketControl::kNothingYetText},
    };
    Start(54000);
    const std::string storedDate = prefs->GetString("saveDate");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::erase_if(unlockedElements.listSO, [&](const Item* element) {
            return std::find(c.lockedElements.begin(), c.lockedElements.end(), element->name) !=
                   c.lockedElements.end();
        });
        unlockedMinerals.listSO.clear();
        if (c.everythingDiscovered)
            for (const Item& mineral : minerals.ItemList)
                unlockedMinerals.listSO.push_back(&mineral);
        giftButton->SetActive(c.giftWaiting);
        allowance->secondsAmount = 54000;

        market->HintButton();
        EXPECT_FALSE(service->IsShowing());
        EXPECT_FALSE(market->isThisRewardedAds);
        EXPECT_FLOAT_EQ(allowance->secondsAmount, 54000);
        EXPECT_EQ(prefs->GetInt("adsAmount", -1), 54000);
        EXPECT_EQ(prefs->GetString("saveDate"), storedDate);
        EXPECT_TRUE(dialog->dialog->ActiveSelf());
        EXPECT_EQ(dialog->notification->title->text, c.title);
        EXPECT_EQ(dialog->notification->description->text, c.description);
        dialog->dialog->SetActive(false);
    }
    Frames(2);
    EXPECT_EQ(market->awardItem, nullptr);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(HintMarketControlTest, AFailedAdvertGivesTheVideoBackAndASkippedOneKeepsIt) {
    // One cycle exactly: the hint may take it, and the store shows the charge at once.
    Start(10800);
    const std::string storedDate = prefs->GetString("saveDate");
    clock.Advance(5);
    bool raised = false;
    market->AwardingWithMineral.Subscribe([&raised](game::HintMarketControl&) { raised = true; });
    std::vector<double> changes;
    events.AddListener([&changes](const std::string& type, const nlohmann::json& fields) {
        if (type == "allowance") changes.push_back(fields["change"]);
    });
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "failed" : "skipped");
        allowance->secondsAmount = 10800;
        if (fails) service->FailNextShow();
        market->HintButton();
        EXPECT_TRUE(market->isThisRewardedAds);
        EXPECT_FLOAT_EQ(allowance->secondsAmount, 0);
        EXPECT_EQ(prefs->GetInt("adsAmount", -1), 0) << "written at once";
        Watch(fails ? 0 : 10);
        EXPECT_FALSE(raised);
        EXPECT_EQ(market->awardItem, nullptr);
        EXPECT_TRUE(unlockedMinerals.listSO.empty());
        // The allowance refills while the card shows: ten seconds for the skipped one.
        EXPECT_NEAR(allowance->secondsAmount, fails ? 10800 : 10, 0.5);
        EXPECT_EQ(prefs->GetInt("adsAmount", -1), fails ? 10800 : 0);
        EXPECT_EQ(prefs->GetString("saveDate"), storedDate)
            << "the moment waits for the next store";
        EXPECT_EQ(dialog->dialog->ActiveSelf(), fails);
        if (fails) {
            EXPECT_EQ(dialog->notification->title->text, "VIDEO NOT SHOWN");
            EXPECT_EQ(dialog->notification->description->text,
                      game::HintMarketControl::kNotShownText);
            dialog->dialog->SetActive(false);
        }
    }
    // The error and the failed finish of one advert give one video back, not two.
    EXPECT_EQ(changes, (std::vector<double>{-10800, 10800, -10800}));
}

} // namespace
