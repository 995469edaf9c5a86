#include "GameFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "game/catalogue/ItemInfo.h"
#include "game/hints/InterstitialAdsControl.h"
#include "services/advertising/OfflineAdvertisingService.h"

#include <cmath>
#include <functional>
#include <utility>

namespace {

using Names = std::vector<std::string>;

class MineralListControlTest : public fixtures::GameFixture {
protected:
    // Whether some undiscovered mineral takes `mineral` as an ingredient.
    bool NeededLater(const game::Item& mineral) const {
        const auto& found = World().UnlockedMineralList().listSO;
        for (const game::Item& m : Catalogue().mineralDataBase.ItemList)
            if ((m.merge1 == &mineral || m.merge2 == &mineral) &&
                std::find(found.begin(), found.end(), &m) == found.end())
                return true;
        return false;
    }
};

TEST_F(MineralListControlTest, NewMineralsTakeTheirAlphabeticalPlace) {
    EXPECT_TRUE(Rows(*World().lists.mineralScrollRect).empty()) << "a fresh game lists none";
    for (const char* id : {"Quartz", "Hematite", "Graphite"}) {
        ASSERT_TRUE(NeededLater(Mineral(id))) << id << " should be an ingredient";
        Discover(Mineral(id));
    }
    EXPECT_EQ(Rows(*World().lists.mineralScrollRect), (Names{"Graphite", "Hematite", "Quartz"}));
    EXPECT_EQ(Ids(Minerals().shortedList), (Names{"Graphite", "Hematite", "Quartz"}));
}

// A mineral that nothing is made of is never listed, and the work object its merge leaves goes
// a second later.
TEST_F(MineralListControlTest, AMineralNoRecipeNeedsIsNeverListed) {
    const game::Item& halite = Mineral("Halite");
    ASSERT_FALSE(NeededLater(halite));
    Discover(Mineral("Quartz"));
    Discover(halite);
    EXPECT_EQ(Rows(*World().lists.mineralScrollRect), (Names{"Quartz"}));
    Frames(55);
    EXPECT_EQ(WorkObjectsOf(halite), 1u);
    Frames(10);
    EXPECT_EQ(WorkObjectsOf(halite), 0u);
}

TEST_F(MineralListControlTest, TheLastRecipeOfAMineralTakesItOffTheList) {
    // Find a discovered-able mineral whose every use can be discovered in turn.
    const game::Item& quartz = Mineral("Quartz");
    Discover(quartz);
    Place(quartz);
    Frames(1);
    std::vector<const game::Item*> uses;
    for (const game::Item& m : Catalogue().mineralDataBase.ItemList)
        if (m.merge1 == &quartz || m.merge2 == &quartz) uses.push_back(&m);
    ASSERT_FALSE(uses.empty());
    for (size_t i = 0; i + 1 < uses.size(); ++i)
        Discover(*uses[i]);
    Names rows = Rows(*World().lists.mineralScrollRect);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Quartz"), rows.end());
    Discover(*uses.back());
    rows = Rows(*World().lists.mineralScrollRect);
    EXPECT_EQ(std::find(rows.begin(), rows.end(), "Quartz"), rows.end());
    Frames(65);
    EXPECT_EQ(WorkObjectsOf(quartz), 0u);
}

// A final mineral leaves the list at once and its work objects a second later; a reset and a
// new discovery in that second put another mineral in its place, whose objects must stay.
TEST_F(MineralListControlTest, ARemovalDueAfterAResetSparesTheMineralNowInThatPlace) {
    const game::Item* final = nullptr;
    for (const game::Item& m : Catalogue().mineralDataBase.ItemList)
        if (!NeededLater(m)) {
            final = &m;
            break;
        }
    ASSERT_TRUE(final);
    const game::Item& quartz = Mineral("Quartz");
    ASSERT_NE(final, &quartz);
    Discover(*final); // its merge leaves a work object of it
    Frames(10);
    World().GetSaveControl().Restart();
    Minerals().AfterResetGame();
    Discover(quartz);
    ASSERT_EQ(World().UnlockedMineralList().listSO.front(), &quartz);
    Frames(65);
    EXPECT_EQ(WorkObjectsOf(quartz), 1u);
}

TEST_F(MineralListControlTest, AResetEmptiesTheList) {
    Discover(Mineral("Quartz"));
    Discover(Mineral("Graphite"));
    World().GetSaveControl().Restart();
    Minerals().AfterResetGame();
    EXPECT_TRUE(Rows(*World().lists.mineralScrollRect).empty());
    EXPECT_TRUE(Minerals().contentList.empty());
    EXPECT_EQ(World().lists.mineralList->RowCount(), 0);
}

// The list views over the recycling lists.
class ScrollRectTest : public fixtures::GameFixture {};

TEST_F(ScrollRectTest, AFilteredListShowsExactlyItsItemsUntilTheNextFill) {
    game::ElementScrollRect& view = *World().lists.elementScrollRect;
    const auto& all = Elements().shortedList;
    ASSERT_GE(all.size(), 4u);
    const std::vector<const game::Item*> filtered = {all[3], all[1]};
    view.ClearList();
    view.RefreshInformation(filtered);
    Frames(1);
    EXPECT_EQ(Rows(view), Ids(filtered));
    EXPECT_EQ(World().lists.elementList->RowCount(), 2);
    Names shown;
    for (engine::ListCell* cell : World().lists.elementList->Cells()) {
        auto* info = dynamic_cast<game::ItemInfo*>(cell);
        ASSERT_TRUE(info);
        shown.push_back(info->item->name);
        EXPECT_EQ(info->nameText->text, info->item->displayName);
        EXPECT_EQ(info->itemImage->sprite, info->item->displayUI);
        EXPECT_FALSE(info->itemYeniOlusturuldu);
    }
    EXPECT_EQ(shown, Ids(filtered));

    view.RefreshInformation({});
    Frames(1);
    EXPECT_EQ(World().lists.elementList->RowCount(), 0);
    EXPECT_EQ(World().lists.elementList->CellCount(), 0);
}

TEST_F(ScrollRectTest, ReusedCellsShowTheirNewRow) {
    for (int g = 0; g < 3; ++g) {
        while (!World().lists.giftButton->ActiveSelf())
            DiscoverMore(1);
        Elements().AddGiftElementButton();
    }
    Frames(2);
    engine::RecyclingList& list = *World().lists.elementList;
    game::ElementScrollRect& view = *World().lists.elementScrollRect;
    ASSERT_GT(list.RowCount(), list.CellCount()) << "the list should be longer than its view";
    engine::ScrollView& scroll = *World().lists.elementScrollView;
    for (float position : {0.0f, 0.5f, 1.0f}) {
        scroll.SetVerticalNormalizedPosition(position);
        Frames(2);
        for (engine::ListCell* cell : list.Cells()) {
            if (!cell->Object().ActiveInHierarchy()) continue;
            auto* info = dynamic_cast<game::ItemInfo*>(cell);
            ASSERT_TRUE(info);
            const auto& row = view.itemBilgileri[static_cast<size_t>(cell->Row())];
            EXPECT_EQ(info->item, row.item);
            EXPECT_EQ(info->nameText->text, row.isim);
            EXPECT_EQ(info->itemImage->sprite, row.elementImage);
        }
    }
}

// A list rebuilt after a gift, a discovery or an element leaving keeps the player's place: the
// row at the top of the view stays where it was, or its nearest neighbour when it has left.
TEST_F(ScrollRectTest, ARebuiltListKeepsThePlayersPlace) {
    for (int g = 0; g < 2; ++g) {
        while (!World().lists.giftButton->ActiveSelf())
            DiscoverMore(1);
        Elements().AddGiftElementButton();
    }
    DiscoverMore(12);
    Frames(2);
    auto topOf = [](const engine::RecyclingList& list) {
        const game::Item* top = nullptr;
        float topY = -1e9f;
        for (engine::ListCell* cell : list.Cells()) {
            const float y = cell->Object().WorldPosition().y;
            // The highest cell whose centre is inside the view.
            if (y > topY && y < list.scrollView->Viewport().WorldRect().Top()) {
                topY = y;
                top = dynamic_cast<game::ItemInfo*>(cell)->item;
            }
        }
        return std::pair{top, topY};
    };
    auto yOf = [](const engine::RecyclingList& list, const game::Item* item) {
        for (engine::ListCell* cell : list.Cells())
            if (dynamic_cast<game::ItemInfo*>(cell)->item == item)
                return cell->Object().WorldPosition().y;
        return NAN;
    };
    const struct {
        const char* name;
        bool elements;
        std::function<void()> change;
        bool topLeaves;
    } changes[] = {
        {"a gift", true,
         [&] {
             while (!World().lists.giftButton->ActiveSelf())
                 DiscoverMore(1);
             Elements().AddGiftElementButton();
         },
         false},
        {"a discovery", false, [&] { DiscoverMore(1); }, false},
        {"the top row leaves", true,
         [&] {
             Elements().contentList.erase(topOf(*World().lists.elementList).first->name);
             Elements().ShortKeysAlphabetically(Elements().shortedList);
             World().lists.elementScrollRect->RefreshList(Elements().shortedList);
         },
         true},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        engine::RecyclingList& list =
            c.elements ? *World().lists.elementList : *World().lists.mineralList;
        engine::ScrollView& scroll =
            c.elements ? *World().lists.elementScrollView : *World().lists.mineralScrollView;
        ASSERT_GT(list.RowCount(), list.CellCount()) << "the list should be longer than its view";
        scroll.SetVerticalNormalizedPosition(0.5f);
        Frames(3);
        const auto [top, y] = topOf(list);
        ASSERT_TRUE(top);
        const Names rows = c.elements ? Rows(*World().lists.elementScrollRect)
                                      : Rows(*World().lists.mineralScrollRect);
        const auto at = std::find(rows.begin(), rows.end(), top->name);
        ASSERT_TRUE(at + 1 < rows.end());
        const game::Item* next = Catalogue().FindItem(*(at + 1));
        c.change();
        Frames(3);
        EXPECT_NEAR(yOf(list, c.topLeaves ? next : top), y, 0.5);
    }
}

TEST_F(ScrollRectTest, ClearingBeforeAnyFillOnlyClearsTheCells) {
    game::MineralScrollRect view;
    view.ClearList(); // no list, no rows: nothing to do, nothing to fail
    EXPECT_TRUE(view.itemBilgileri.empty());
    game::MineralScrollRect& real = *World().lists.mineralScrollRect;
    real.ClearList();
    EXPECT_TRUE(real.itemBilgileri.empty());
    EXPECT_EQ(World().lists.mineralList->CellCount(), 0);
}

// The new elements panel grows, then shrinks away at the first touch after growing.
class ElementPanelTest : public fixtures::GameFixture {
protected:
    void Touch() {
        session->GetScene().input.Feed({engine::PointerEvent::Kind::Down, 0, {600, 200}});
        Frames(1);
        session->GetScene().input.Feed({engine::PointerEvent::Kind::Up, 0, {600, 200}});
        Frames(1);
    }
};

TEST_F(ElementPanelTest, ATouchWhileGrowingDoesNothing) {
    engine::SceneObject& panel = *World().lists.newElementsPanel;
    DiscoverMore(4);
    Elements().AddGiftElementButton();
    ASSERT_TRUE(panel.ActiveSelf());
    Touch();
    Frames(25);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_NEAR(panel.LocalScale().x, 1, 1e-3) << "grown, not shrinking";
    Touch();
    Frames(20);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(World().lists.newElementsBackdrop->ActiveSelf());
    EXPECT_NEAR(panel.LocalScale().x, 0, 1e-3);
}

TEST_F(ElementPanelTest, TwoGiftsInARowShowTheSecondGiftsElements) {
    for (int gift = 1; gift <= 2; ++gift) {
        while (!World().lists.giftButton->ActiveSelf())
            DiscoverMore(1);
        Elements().AddGiftElementButton();
        Frames(30);
        engine::SceneObject* top = World().lists.elementPanelController->elementPanelTopPart;
        const auto& expected = Catalogue().elementDataBase.ItemList[static_cast<size_t>(5 * gift)];
        EXPECT_EQ(top->Child(0)->Child(0)->GetComponent<engine::TextLabel>()->text,
                  expected.displayName);
        Touch();
        Frames(30);
    }
}

TEST_F(ElementPanelTest, ItsCloseIsABreakForAnArmedInterstitial) {
    services::OfflineAdvertisingService& advertising = *World().hints.advertising;
    DiscoverMore(4);
    Elements().AddGiftElementButton();
    Frames(125); // the adverts have loaded
    ASSERT_TRUE(advertising.IsReady("Interstitial_Android"));
    game::InterstitialAdsControl& pacing = *World().hints.interstitialAdsControl;
    pacing.isAdsPlayable = true;
    // Past the newcomer's grace, which would hold the interstitial back.
    pacing.firstAfterDiscoveries = 0;
    pacing.firstAfterSeconds = 0;
    Touch();
    EXPECT_EQ(advertising.ShowingPlacement(), "") << "not before the panel has gone";
    Frames(30);
    EXPECT_FALSE(World().lists.newElementsPanel->ActiveSelf());
    EXPECT_EQ(advertising.ShowingPlacement(), "Interstitial_Android");
}

} // namespace
