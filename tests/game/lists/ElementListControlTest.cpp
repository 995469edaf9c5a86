#include "GameFixture.h"
#include "engine/core/EventLog.h"
#include "engine/storage/files.h"
#include "game/catalogue/gifts.h"
#include "game/lists/LeavingNote.h"

#include <filesystem>
#include <set>

namespace {

using Names = std::vector<std::string>;

class ElementListControlTest : public fixtures::GameFixture {
protected:
    static std::string Remaining(int n) { return game::ElementListControl::RemainingText(n); }

    // Discovers minerals until `gift` is available, taking every gift before it.
    void TakeGiftsBefore(int gift) {
        for (int g = 1; g < gift; ++g) {
            while (!GiftShown())
                DiscoverMore(1);
            Elements().AddGiftElementButton();
        }
    }

    Names ElementIds(size_t from, size_t to) const {
        Names ids;
        for (size_t i = from; i <= to; ++i)
            ids.push_back(Catalogue().elementDataBase.ItemList[i].name);
        return ids;
    }
};

TEST_F(ElementListControlTest, AFreshGame) {
    EXPECT_EQ(RemainingText(), "Unlock new elements: \n4 mineral remaining");
    EXPECT_FALSE(GiftShown());
    EXPECT_EQ(Bar(), "....uuuu");
    EXPECT_FALSE(World().lists.endBanner->ActiveSelf());
    // The five starting elements and the five extra ones, in collation order.
    const Names listed = Rows(*World().lists.elementScrollRect);
    Names sorted = listed;
    std::sort(sorted.begin(), sorted.end(), engine::CollationLess{});
    EXPECT_EQ(listed, sorted);
    EXPECT_EQ(Ids(Elements().shortedList), listed);
    EXPECT_EQ(World().UnlockedElementList().listSO.size(), 10u);
    EXPECT_TRUE(std::filesystem::exists(World().GetSaveControl().FilePath()));
}

TEST_F(ElementListControlTest, TheFourthDiscoveryMakesTheFirstGiftAvailable) {
    const struct {
        int discoveries;
        std::string text;
        bool gift;
        std::string bar;
    } steps[] = {
        {1, Remaining(3), false, "f...uuuu"},
        {3, Remaining(1), false, "fff.uuuu"},
        {4, Remaining(0), true, "ffffuuuu"},
        {5, Remaining(0), true, "ffffuuuu"}, // past the threshold: still 0, the bar stays full
        {7, Remaining(0), true, "ffffuuuu"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.discoveries);
        DiscoverMore(step.discoveries - Discovered());
        EXPECT_EQ(RemainingText(), step.text);
        EXPECT_EQ(GiftShown(), step.gift);
        EXPECT_EQ(Bar(), step.bar);
        EXPECT_EQ(World().GetSaveControl().nextQuantity_Save, step.gift ? 9 : 4);
    }
}

TEST_F(ElementListControlTest, TakingTheFirstGiftWithFiveMinerals) {
    DiscoverMore(5);
    Elements().AddGiftElementButton();
    const Names gifted = ElementIds(5, 9);
    const auto& unlocked = World().UnlockedElementList().listSO;
    for (const std::string& id : gifted)
        EXPECT_EQ(std::count_if(unlocked.begin(), unlocked.end(),
                                [&](const game::Item* e) { return e->name == id; }),
                  1)
            << id;
    EXPECT_TRUE(World().lists.newElementsPanel->ActiveSelf());
    Names shown;
    for (const game::Item* e : World().lists.elementPanelController->newElementsList)
        shown.push_back(e->name);
    EXPECT_EQ(shown, gifted);
    EXPECT_FALSE(GiftShown());
    EXPECT_EQ(RemainingText(), Remaining(4));
    EXPECT_EQ(Bar(), "f....uuu");

    const game::SaveControl& save = World().GetSaveControl();
    EXPECT_TRUE(save.firstGiftGiven_Save);
    EXPECT_FALSE(save.secondGiftGiven_Save);
    EXPECT_EQ(save.giftTakenQuantity_Save, 1);
    EXPECT_EQ(save.nextQuantityObtained_Save, 9);
    EXPECT_EQ(save.elementListNumerical, (std::vector<int32_t>{5, 6, 7, 8, 9}));
}

// A kill may come between any two writes: every file taking a gift leaves behind must load
// as it is, with the gift's elements and its flags together.
TEST_F(ElementListControlTest, AGiftIsSavedInOneWrite) {
    DiscoverMore(5);
    const std::string path = World().GetSaveControl().FilePath();
    std::vector<std::string> written;
    session->Events().AddListener([&](const std::string& type, const nlohmann::json&) {
        if (type == "save") written.push_back(engine::ReadWholeFile(path).value_or(""));
    });
    Elements().AddGiftElementButton();
    EXPECT_EQ(written.size(), 1u);

    for (const std::string& bytes : written) {
        session.reset();
        ASSERT_TRUE(engine::WriteFileAtomically(path, bytes));
        StartGame();
        EXPECT_FALSE(std::filesystem::remove(path + ".damaged")) << "nothing to repair";
        EXPECT_EQ(World().GetSaveControl().giftTakenQuantity_Save, 1);
    }
}

TEST_F(ElementListControlTest, TakingTheFifthGiftWithThirtyMinerals) {
    TakeGiftsBefore(5);
    DiscoverMore(30 - Discovered());
    ASSERT_TRUE(GiftShown());
    Elements().AddGiftElementButton();
    EXPECT_EQ(Bar(), "........") << "eight usable segments, none filled";
    EXPECT_EQ(RemainingText(), Remaining(8));
    EXPECT_EQ(World().GetSaveControl().giftTakenQuantity_Save, 5);
}

TEST_F(ElementListControlTest, AfterTheEighthGift) {
    StartFound(game::gifts::kThreshold[8]); // each gift is there to take in turn
    TakeGiftsBefore(9);
    EXPECT_EQ(RemainingText(), std::string(game::ElementListControl::kAllUnlockedText));
    EXPECT_FALSE(GiftShown());
    EXPECT_EQ(World().UnlockedElementList().listSO.size(), 50u);
    DiscoverMore(3);
    EXPECT_EQ(RemainingText(), std::string(game::ElementListControl::kAllUnlockedText));
    EXPECT_FALSE(GiftShown());
    Restart();
    EXPECT_EQ(RemainingText(), std::string(game::ElementListControl::kAllUnlockedText));
    EXPECT_FALSE(GiftShown());
    EXPECT_EQ(World().UnlockedElementList().listSO.size(), 50u);
}

// With every mineral found the footer no longer asks for more discoveries.
TEST_F(ElementListControlTest, WithEveryMineralFoundTheLabelStopsAskingForMore) {
    StartFound(static_cast<int>(Catalogue().mineralDataBase.ItemList.size()) - 1);
    TakeGiftsBefore(9);
    EXPECT_EQ(RemainingText(), std::string(game::ElementListControl::kAllUnlockedText));
    DiscoverMore(1);
    EXPECT_EQ(RemainingText(), std::string(game::ElementListControl::kAllFoundText));
    Restart();
    EXPECT_EQ(RemainingText(), std::string(game::ElementListControl::kAllFoundText));
}

// The end banner stays in the footer, clear of the free work area, the label and the bar, on
// the shortest and the tallest screen the game is laid out for.
TEST_F(ElementListControlTest, TheEndBannerKeepsClearOfTheWorkAreaAndTheFooterText) {
    const auto overlap = [](engine::Rect a, engine::Rect b) {
        return a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top();
    };
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{720, 1680}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        session.reset();
        std::filesystem::remove_all(dataDir);
        StartGame(width, height);
        StartFound(static_cast<int>(Catalogue().mineralDataBase.ItemList.size()));
        Frames(1);
        const scene::ListsScene& lists = World().lists;
        ASSERT_TRUE(lists.endBanner->ActiveInHierarchy());
        const engine::Rect banner = lists.endBanner->WorldRect();
        EXPECT_FALSE(overlap(banner, World().workplace.workAreaFrame->WorldRect()));
        EXPECT_FALSE(overlap(banner, lists.remainingText->Object().WorldRect()));
        EXPECT_FALSE(overlap(banner, lists.progressSegments.front()->Parent()->WorldRect()));
        const engine::Rect footer = lists.endBanner->Parent()->WorldRect();
        EXPECT_GE(banner.y, footer.y);
        EXPECT_LE(banner.Top(), footer.Top());
    }
}

// The eight segments fit the bar and stand centred in it.
TEST_F(ElementListControlTest, TheBarsSegmentsFitAndCentreInIt) {
    Frames(1);
    const auto& segments = World().lists.progressSegments;
    ASSERT_EQ(segments.size(), 8u);
    const engine::Rect bar = segments.front()->Parent()->WorldRect();
    const engine::Rect first = segments.front()->WorldRect();
    const engine::Rect last = segments.back()->WorldRect();
    EXPECT_GE(first.x, bar.x - 0.01f);
    EXPECT_LE(last.Right(), bar.Right() + 0.01f);
    EXPECT_NEAR(first.x - bar.x, bar.Right() - last.Right(), 0.01);
    EXPECT_GT(first.width, 20) << "segments keep a readable size";
}

TEST_F(ElementListControlTest, ARestartRestoresTheGiftState) {
    DiscoverMore(9);
    Elements().AddGiftElementButton(); // gift 1 taken; gift 2 is available at 9
    ASSERT_TRUE(GiftShown());
    Restart();
    EXPECT_EQ(Discovered(), 9);
    EXPECT_TRUE(Elements().firstGiftGiven);
    EXPECT_EQ(Elements().giftNo, 2) << "an available gift is offered again";
    EXPECT_TRUE(GiftShown());
    EXPECT_EQ(RemainingText(), Remaining(0));
    EXPECT_EQ(Bar(), "fffffuuu");
    EXPECT_EQ(World().UnlockedElementList().listSO.size(), 15u);
    Elements().AddGiftElementButton();
    EXPECT_EQ(World().GetSaveControl().elementListNumerical,
              (std::vector<int32_t>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

// The five extra elements are there after every start and reset, once each.
TEST_F(ElementListControlTest, TheExtraElementsComeOnce) {
    auto extrasOnce = [this] {
        const auto& unlocked = World().UnlockedElementList().listSO;
        for (const game::Item& extra : Catalogue().extraElementsDataBase.ItemList)
            EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), &extra), 1) << extra.name;
        const std::set<const game::Item*> unique(unlocked.begin(), unlocked.end());
        EXPECT_EQ(unique.size(), unlocked.size());
    };
    extrasOnce();
    DiscoverMore(4);
    Elements().AddGiftElementButton();
    Restart();
    extrasOnce();
    // The progress reset, in the order the settings run it.
    World().GetSaveControl().Restart();
    Minerals().AfterResetGame();
    Elements().AfterResetGame();
    extrasOnce();
    EXPECT_EQ(World().UnlockedElementList().listSO.size(), 10u);
    EXPECT_EQ(RemainingText(), Remaining(4));
    EXPECT_EQ(Bar(), "....uuuu");
    EXPECT_TRUE(Rows(*World().lists.mineralScrollRect).empty());
    EXPECT_EQ(Rows(*World().lists.elementScrollRect).size(), Elements().shortedList.size());
}

// An element leaves the list once every recipe that uses it is found, and its work objects
// leave the work area a second after the sort that drops it.
TEST_F(ElementListControlTest, AnExhaustedElementLeavesTheListAndTheWorkArea) {
    // The unlocked element used by the fewest recipes.
    const game::Item* element = nullptr;
    std::vector<const game::Item*> uses;
    for (const game::Item* candidate : World().UnlockedElementList().listSO) {
        std::vector<const game::Item*> found;
        for (const game::Item& m : Catalogue().mineralDataBase.ItemList)
            if (m.merge1 == candidate || m.merge2 == candidate) found.push_back(&m);
        if (!found.empty() && (!element || found.size() < uses.size())) {
            element = candidate;
            uses = found;
        }
    }
    ASSERT_TRUE(element);
    const game::Item* other = World().UnlockedElementList().listSO.front() == element
                                  ? World().UnlockedElementList().listSO[1]
                                  : World().UnlockedElementList().listSO.front();
    Place(*element);
    Place(*element);
    Place(*other);
    Frames(1);
    for (const game::Item* mineral : uses)
        Discover(*mineral); // each discovery's panel sorts the list as it opens
    const Names listed = Ids(Elements().shortedList);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), element->name), 0);
    Frames(55);
    EXPECT_EQ(WorkObjectsOf(*element), 2u) << "removed only a second after the sort";
    Frames(10);
    EXPECT_EQ(WorkObjectsOf(*element), 0u);
    EXPECT_EQ(WorkObjectsOf(*other), 1u);
}

TEST_F(ElementListControlTest, TheEndBanner) {
    StartFound(static_cast<int>(Catalogue().mineralDataBase.ItemList.size()) - 1);
    EXPECT_FALSE(World().lists.endBanner->ActiveSelf());
    DiscoverMore(1); // its panel checks as it opens
    EXPECT_TRUE(World().lists.endBanner->ActiveSelf());
    EXPECT_EQ(World().lists.endBannerText->text,
              "All minerals discovered. For more minerals please wait new updates.");
    Restart();
    EXPECT_TRUE(World().lists.endBanner->ActiveSelf()) << "checked again at every start";
    World().GetSaveControl().Restart();
    Minerals().AfterResetGame();
    Elements().AfterResetGame();
    EXPECT_FALSE(World().lists.endBanner->ActiveSelf());
}

// The note of what leaves a list shares the footer with the gift button: it never covers it,
// standing above it while it shows, in its own place otherwise.
TEST_F(ElementListControlTest, TheLeavingNoteNeverCoversTheGiftButton) {
    game::LeavingNote& note = *World().lists.leavingNote;
    const game::Item* iron = Catalogue().FindItem("Iron");
    auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top();
    };
    note.Show({iron}, {});
    Frames(2);
    const engine::Rect home = note.Object().WorldRect();

    while (!GiftShown())
        DiscoverMore(1);
    Frames(120); // the button's entrance
    note.Show({iron}, {});
    const engine::SceneObject& gift = *World().lists.giftButton;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        ASSERT_TRUE(note.Object().ActiveInHierarchy());
        EXPECT_FALSE(overlap(note.Object().WorldRect(), gift.WorldRect())) << "frame " << frame;
    }

    Elements().AddGiftElementButton();
    Frames(60);
    note.Show({iron}, {});
    Frames(2);
    EXPECT_EQ(note.Object().WorldRect(), home) << "back in its place once the button has gone";
}

} // namespace
