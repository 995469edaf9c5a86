#include "engine/ui/UiFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/Tag.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/discovery/Achievements.h"
#include "game/discovery/DiscoveryPanelController.h"
#include "game/discovery/NewMineralButton.h"
#include "game/encyclopedia/EncyclopediaScrollRect.h"
#include "game/encyclopedia/EncyclopediaStorage.h"
#include "game/hints/InterstitialAdsControl.h"
#include "game/lists/ElementListControl.h"
#include "game/lists/ElementScrollRect.h"
#include "game/lists/LeavingNote.h"
#include "game/shell/ButtonsControl.h"
#include "game/workplace/UserInterface.h"
#include "scene/ListsScene.h"
#include "services/gameservices/OfflineGameServices.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using game::Item;

class DiscoveryPanelControllerTest : public fixtures::UiFixture {
protected:
    // Enough minerals to reach the last counter threshold.
    static constexpr int kMinerals = 140;
    static constexpr int kNeverFound = kMinerals - 1;

    void SetUp() override {
        UiFixture::SetUp();
        for (int i = 0; i < kMinerals; ++i) {
            minerals.emplace_back();
            minerals.back().name = "M" + std::to_string(i);
            minerals.back().itemName = "Mineral " + std::to_string(i);
            minerals.back().discoveredDescription = "Found " + std::to_string(i);
        }
        // The backdrop, tagged as the game tags it, and an untagged collider over part of it.
        backdrop = &Box("Backdrop", nullptr, {720, 1280});
        backdrop->SetTag(game::Tag::UIPanelAndButtons);
        backdrop->AddComponent<engine::BoxCollider2D>().SetSize({720, 1280});
        backdrop->SetActive(false);
        SceneObject& other = Box("Other", nullptr, {100, 100}, {250, 500});
        other.AddComponent<engine::BoxCollider2D>().SetSize({100, 100});

        buttons = &Box("Buttons", nullptr, {720, 100}, {0, 590});
        for (int i = 0; i < 2; ++i)
            Box("Button" + std::to_string(i), buttons, {100, 80}).AddComponent<engine::Button>();

        panel = &Box("Panel", nullptr, {600, 800});
        Picture("Picture", panel, {300, 300});
        controller = &panel->AddComponent<game::DiscoveryPanelController>();
        controller->panelCollider = backdrop;
        controller->itemNameText = &Box("Name", panel, {500, 60}).AddComponent<engine::TextLabel>();
        controller->discoveredDescriptionText =
            &Box("Text", panel, {500, 60}).AddComponent<engine::TextLabel>();
        controller->panelOpenTime = 0.5f;
        controller->panelCloseTime = 0.25f;
        controller->userInterface = &input;
        controller->gameButtonsTransform = buttons;
        controller->unlockedMineralList = &unlocked;
        controller->finalNoteText =
            &Box("FinalNote", panel, {500, 60}).AddComponent<engine::TextLabel>();
        controller->mineralDataBase = &noRecipes;
        LinkTheRestAsleep();
        panel->SetLocalScale({0, 0, 0});
        panel->SetActive(false);

        std::vector<services::OfflineGameServices::AchievementInfo> infos;
        for (int n = 1; n <= 13; ++n)
            infos.push_back({"id-" + std::to_string(n), "", ""});
        client.Attach(dataDir, log, clock, infos, nullptr);
        auto& reporter = scene->CreateObject("Reporter").AddComponent<game::Achievements>();
        for (const auto& info : infos)
            reporter.ID_Array.push_back(info.id);
        reporter.client = &client;
        controller->achievements = &reporter;
        events.AddListener([this](const std::string& type, const nlohmann::json& fields) {
            if (type == "achievement") reported.push_back(fields["number"]);
        });
        scene->Load();
        Frames(1); // signs in
    }
    void TearDown() override {
        UiFixture::TearDown();
        client.Detach(nullptr);
    }

    // The parts an opening and a closing reach besides the panel, on an inactive object: empty
    // lists to sort, no advert armed, no side panel open, no note to show. What they do is
    // pinned on the real game.
    void LinkTheRestAsleep() {
        SceneObject& game = scene->CreateObject("Game");
        game.SetActive(false);
        auto& storage = game.AddComponent<game::EncyclopediaStorage>();
        controller->encyclopediaScrollRect = &game.AddComponent<game::EncyclopediaScrollRect>();
        controller->encyclopediaScrollRect->encyclopediaStorage = &storage;
        auto& elementList = game.AddComponent<game::ElementListControl>();
        elementList.mineralDataBase = &noRecipes;
        elementList.unlockedMineralList = &unlocked;
        elementList.unlockedElementList = &noElements;
        elementList.elementScrollRect = &game.AddComponent<game::ElementScrollRect>();
        elementList.elementScrollRect->elementListControl = &elementList;
        SceneObject& content = scene->CreateObject("Content", &game);
        content.EnsureRect();
        auto& scroll = game.AddComponent<engine::ScrollView>();
        scroll.content = &content;
        auto& cells = game.AddComponent<engine::RecyclingList>();
        cells.scrollView = &scroll;
        cells.grid = &content.AddComponent<engine::GridLayoutGroup>();
        cells.cellTemplate = scene::ListsScene::kCellTemplate;
        scene::ListsScene::RegisterCellTemplate(*scene);
        elementList.elementScrollRect->scrollView = &cells;
        controller->elementListControl = &elementList;
        controller->interstitialAdsControl = &game.AddComponent<game::InterstitialAdsControl>();
        // Registered as the scene registers it: the stack switches the backdrop.
        scene->overlays.Add(controller->AsOverlay());
        scene->overlays.SetBlocker(backdrop);
        controller->leavingNote = &game.AddComponent<game::LeavingNote>();
        controller->newMineralButton = &game.AddComponent<game::NewMineralButton>();
    }

    // A discovery as the game makes one: the lists learn of it, the buttons and input lock,
    // then the panel is shown for it.
    void Discover(int index) {
        unlocked.listSO.push_back(&minerals[static_cast<size_t>(index)]);
        for (SceneObject* b : buttons->Children())
            b->GetComponent<engine::Button>()->interactable = false;
        input.playerControls = false;
        controller->item = &minerals[static_cast<size_t>(index)];
        panel->SetActive(true);
    }
    // Every category waits for a mineral that is never found, so none is complete.
    void KeepEveryCategoryWaiting() {
        for (auto member : kCategories)
            controller->*member.list = {&minerals[kNeverFound]};
    }
    bool ButtonsInteractable() const {
        for (SceneObject* b : buttons->Children())
            if (!b->GetComponent<engine::Button>()->interactable) return false;
        return true;
    }

    std::deque<Item> minerals;
    game::UnlockedItemList unlocked;
    game::UnlockedItemList noElements;
    game::ItemDataBase noRecipes; // every mineral is final
    game::UserInterface input;
    SceneObject* backdrop = nullptr;
    SceneObject* buttons = nullptr;
    SceneObject* panel = nullptr;
    game::DiscoveryPanelController* controller = nullptr;
    services::OfflineGameServices client;
    std::vector<int> reported;

    struct Category {
        std::vector<const Item*> game::DiscoveryPanelController::*list;
        int achievement;
    };
    static constexpr Category kCategories[] = {
        {&game::DiscoveryPanelController::rubyAndSapphireVarietyList, 5},
        {&game::DiscoveryPanelController::mozaniteVarietyList, 6},
        {&game::DiscoveryPanelController::oxideMineralList, 7},
        {&game::DiscoveryPanelController::phosphateMineralList, 8},
        {&game::DiscoveryPanelController::halideMineralList, 9},
        {&game::DiscoveryPanelController::sulfateMineralList, 10},
        {&game::DiscoveryPanelController::carbonateMineralList, 11},
        {&game::DiscoveryPanelController::sulfideMineralList, 12},
        {&game::DiscoveryPanelController::silicateMineralList, 13},
    };
};

TEST_F(DiscoveryPanelControllerTest, OpensForTheItemAndClosesOnTheBackdropOnlyOnceGrown) {
    Discover(0);
    EXPECT_TRUE(backdrop->ActiveSelf());
    EXPECT_EQ(controller->itemNameText->text, "Mineral 0");
    EXPECT_EQ(controller->discoveredDescriptionText->text, "Found 0");
    EXPECT_TRUE(controller->isOpening);

    Down({0, -400}); // on the backdrop while growing: nothing
    Up();
    Frames(40);
    EXPECT_FALSE(controller->isOpening);
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 1);
    EXPECT_TRUE(panel->ActiveSelf());

    Tap({250, 500}); // on a collider with another tag: nothing
    EXPECT_FALSE(controller->isOpening);

    Down({0, -400}); // the touch starts the close at once, whatever its phase
    EXPECT_TRUE(controller->isOpening);
    EXPECT_FALSE(input.playerControls);
    Up();
    Frames(20);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(backdrop->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 0);
    EXPECT_FALSE(controller->isOpening);
    EXPECT_TRUE(input.playerControls);
    EXPECT_TRUE(ButtonsInteractable());
}

TEST_F(DiscoveryPanelControllerTest, CounterAchievementsAtTheirOpeningAndCategoriesEveryTimeAfter) {
    // An empty category counts as complete, so the others wait for a mineral never found.
    for (auto* list : {&controller->mozaniteVarietyList, &controller->oxideMineralList,
                       &controller->phosphateMineralList, &controller->halideMineralList,
                       &controller->sulfateMineralList, &controller->carbonateMineralList,
                       &controller->silicateMineralList, &controller->sulfideMineralList})
        *list = {&minerals[7]};
    controller->rubyAndSapphireVarietyList = {&minerals[2], &minerals[4]};
    std::vector<std::vector<int>> perOpening;
    for (int i = 0; i < 7; ++i) {
        reported.clear();
        Discover(i);
        perOpening.push_back(reported);
        Frames(40);
        Tap({0, -400});
        Frames(20);
    }
    EXPECT_EQ(perOpening, (std::vector<std::vector<int>>{{}, {}, {}, {}, {1, 5}, {5}, {5}}));
    EXPECT_TRUE(controller->rubyAndSapphireVarietyList.empty());
    EXPECT_EQ(controller->sulfideMineralList.size(), 1u);
}

TEST_F(DiscoveryPanelControllerTest, EachCategoryReportsItsOwnAchievementOnceComplete) {
    for (const Category& category : kCategories) {
        SCOPED_TRACE(category.achievement);
        KeepEveryCategoryWaiting();
        controller->*category.list = {&minerals[0], &minerals[1]};
        unlocked.listSO = {&minerals[0]};
        reported.clear();
        controller->AchivementCheck();
        EXPECT_TRUE(reported.empty()); // one of its two minerals is still missing
        unlocked.listSO.push_back(&minerals[1]);
        controller->AchivementCheck();
        EXPECT_EQ(reported, std::vector<int>{category.achievement});
    }
}

TEST_F(DiscoveryPanelControllerTest, CounterAchievementsAtExactlyTheirNumberOfDiscoveries) {
    const struct {
        int discovered;
        std::vector<int> reported;
    } cases[] = {{4, {}},  {5, {1}},  {6, {}},  {24, {}},  {25, {2}},  {26, {}},
                 {49, {}}, {50, {3}}, {51, {}}, {137, {}}, {138, {4}}, {139, {}}};
    KeepEveryCategoryWaiting();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discovered);
        unlocked.listSO.clear();
        for (int i = 0; i < c.discovered; ++i)
            unlocked.listSO.push_back(&minerals[static_cast<size_t>(i)]);
        reported.clear();
        controller->AchivementCheck();
        EXPECT_EQ(reported, c.reported);
    }
}

} // namespace
