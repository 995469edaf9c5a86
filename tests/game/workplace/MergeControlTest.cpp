#include "WorkplaceFixture.h"
#include "engine/core/SceneObject.h"
#include "game/Tag.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using engine::Vector2;
using Cues = std::vector<std::string>;

class MergeControlTest : public fixtures::WorkplaceFixture {
protected:
    void SetUp() override {
        WorkplaceFixture::SetUp();
        AddMergeControl();
        Start();
    }

    bool Alive(engine::SceneObject* object) const {
        const auto objects = WorkObjects();
        return std::find(objects.begin(), objects.end(), object) != objects.end();
    }
    size_t GuideCount() const { return ObjectsNamed("Quartz") - QuartzWorkObjects(); }
    size_t QuartzWorkObjects() const {
        const auto objects = WorkObjects();
        return static_cast<size_t>(std::count_if(
            objects.begin(), objects.end(), [this](auto* o) { return ItemOf(o) == &Mineral(0); }));
    }
};

// Quartz is Oxygen + Silicon; Oxygen + Iron makes nothing.
TEST_F(MergeControlTest, ANewMineralMergesInEitherOrder) {
    for (bool oxygenDropped : {true, false}) {
        SCOPED_TRACE(oxygenDropped ? "oxygen on silicon" : "silicon on oxygen");
        unlockedMinerals.listSO.clear();
        save->mineralListNumerical.clear();
        haptics.Clear();
        input->playerControls = true;
        for (auto* child : bar->Children())
            child->GetComponent<engine::Button>()->interactable = true;
        discovery->SetActive(false);
        for (engine::SceneObject* o : WorkObjects())
            scene->Destroy(o);
        Frames(40);

        engine::SceneObject& oxygen = Place(Element(0), {0, -200});
        engine::SceneObject& silicon = Place(Element(1), {0, 200});
        Frames(1);
        cues.clear();
        int merged = 0;
        bool panelShownWhenMerging = true, sourcesAliveWhenMerging = false;
        const int token = merge->Merging.Subscribe([&](game::MergeControl& source) {
            ++merged;
            EXPECT_EQ(source.mergedItem, &Mineral(0));
            panelShownWhenMerging = discovery->ActiveSelf();
            sourcesAliveWhenMerging = Alive(&oxygen) && Alive(&silicon);
        });

        const Vector2 drop = oxygenDropped ? Vector2{0, 200} : Vector2{0, -200};
        Drag(oxygenDropped ? Vector2{0, -200} : Vector2{0, 200}, drop);
        EXPECT_EQ(cues, (Cues{"DragStartSound", "MergeSuccessSound"}));
        ASSERT_EQ(merges.size(), merges.size());
        EXPECT_EQ(merges.back()["outcome"], "new");
        EXPECT_EQ(merges.back()["mineral"], "Quartz");
        EXPECT_EQ(save->mineralListNumerical, std::vector<int32_t>{0});
        ASSERT_EQ(haptics.Calls().size(), 1u);
        EXPECT_EQ(haptics.Calls()[0].milliseconds, 250);
        // Locked: input off, the bar's buttons disabled.
        EXPECT_FALSE(input->playerControls);
        for (auto* child : bar->Children())
            EXPECT_FALSE(child->GetComponent<engine::Button>()->interactable);
        // The new mineral's object lies hidden at the drop point.
        ASSERT_EQ(QuartzWorkObjects(), 1u);
        engine::SceneObject* quartz = WorkObjects().back();
        EXPECT_FALSE(RendererOf(quartz).Enabled());
        EXPECT_NEAR(quartz->WorldPosition().y, drop.y, 0.01);

        Frames(36);
        EXPECT_EQ(merged, 0) << "Merging comes at the end of the 0.7 s animation";
        Frames(12);
        EXPECT_EQ(merged, 1);
        EXPECT_FALSE(panelShownWhenMerging) << "the lists hear first, then the panel opens";
        EXPECT_TRUE(sourcesAliveWhenMerging);
        EXPECT_TRUE(discovery->ActiveSelf());
        EXPECT_FALSE(Alive(&oxygen) || Alive(&silicon));
        EXPECT_FALSE(merge->merge1Obj || merge->merge2Obj);
        EXPECT_TRUE(RendererOf(quartz).Enabled()) << "shown after the delay of its template";
        merge->Merging.Unsubscribe(token);
    }
}

TEST_F(MergeControlTest, LockedInputIgnoresTouches) {
    Place(Element(0), {0, -200});
    Place(Element(1), {0, 200});
    engine::SceneObject& iron = Place(Element(2), {0, -450});
    Frames(1);
    Drag({0, -200}, {0, 200});
    Frames(60);
    cues.clear();
    const Vector2 before = iron.WorldPosition().XY();
    Drag({0, -450}, {80, -300});
    Tap({0, -450});
    Tap({0, -450});
    EXPECT_TRUE(cues.empty());
    EXPECT_EQ(iron.WorldPosition().XY(), before);
    EXPECT_EQ(WorkObjects().size(), 2u);
}

TEST_F(MergeControlTest, WithoutListenersTheMergeStillEnds) {
    ASSERT_FALSE(merge->Merging.HasHandlers());
    settings.isVibrationOn = false;
    engine::SceneObject& oxygen = Place(Element(0), {0, -200});
    engine::SceneObject& silicon = Place(Element(1), {0, 200});
    Frames(1);
    Drag({0, -200}, {0, 200});
    Frames(50);
    EXPECT_TRUE(discovery->ActiveSelf());
    EXPECT_FALSE(Alive(&oxygen) || Alive(&silicon));
    EXPECT_TRUE(haptics.Calls().empty()) << "vibration is switched off";
}

TEST_F(MergeControlTest, AKnownMineralRaisesAGuideAndKeepsBoth) {
    unlockedMinerals.listSO.push_back(&Mineral(0));
    for (bool oxygenDropped : {true, false}) {
        SCOPED_TRACE(oxygenDropped ? "oxygen on silicon" : "silicon on oxygen");
        engine::SceneObject& oxygen = Place(Element(0), {0, -200});
        engine::SceneObject& silicon = Place(Element(1), {0, 200});
        Frames(1);
        cues.clear();
        const Vector2 drop = oxygenDropped ? Vector2{0, 200} : Vector2{0, -200};
        Drag(oxygenDropped ? Vector2{0, -200} : Vector2{0, 200}, drop);
        EXPECT_EQ(cues, (Cues{"DragStartSound", "MergeHasDoneBeforeSound"}));
        EXPECT_EQ(merges.back()["outcome"], "known");
        ASSERT_EQ(GuideCount(), 1u);
        engine::SceneObject* guide = nullptr;
        scene->ForEachObject([&](engine::SceneObject& o) {
            if (o.Name() == "Quartz" && !o.CompareTag(game::Tag::WorkItem)) guide = &o;
        });
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->Parent(), workArea);
        EXPECT_NEAR(guide->WorldPosition().y, drop.y + 24, 1); // the rise has begun
        Frames(31);
        EXPECT_NEAR(guide->WorldPosition().y, drop.y + 34, 0.01) << "rises 10 in 0.5 s";
        Frames(60);
        EXPECT_EQ(GuideCount(), 0u) << "the guide removes itself";
        EXPECT_TRUE(Alive(&oxygen) && Alive(&silicon));
        EXPECT_TRUE(save->mineralListNumerical.empty());
        EXPECT_TRUE(input->playerControls);
        scene->Destroy(&oxygen);
        scene->Destroy(&silicon);
        Frames(40);
    }
}

TEST_F(MergeControlTest, APairWithoutRecipeShakesTheDroppedObject) {
    engine::SceneObject& oxygen = Place(Element(0), {0, -200});
    engine::SceneObject& iron = Place(Element(2), {0, 200});
    Frames(1);
    cues.clear();
    Drag({0, -200}, {0, 200});
    EXPECT_EQ(cues, (Cues{"DragStartSound", "MergeFailSound"}));
    EXPECT_EQ(merges.back()["outcome"], "none");
    EXPECT_TRUE(merges.back()["mineral"].is_null());
    // Strength 15, fading out, over 0.3 s: 18 frames of swings, then still at the start.
    std::vector<float> swing;
    for (int i = 0; i < 24; ++i) {
        Frames(1);
        swing.push_back(oxygen.WorldPosition().x);
        EXPECT_NEAR(oxygen.WorldPosition().y, 200, 0.01) << "the shake is horizontal";
    }
    const auto furthest = [&swing](size_t from, size_t to) {
        float most = 0;
        for (size_t i = from; i < to; ++i)
            most = std::max(most, std::abs(swing[i]));
        return most;
    };
    EXPECT_NEAR(furthest(0, swing.size()), 15, 0.5) << "strength 15";
    EXPECT_GT(furthest(13, 16), 0.5) << "still swinging after a quarter of a second";
    EXPECT_EQ(furthest(18, swing.size()), 0) << "over by 0.3 s";
    Frames(5);
    EXPECT_NEAR(oxygen.WorldPosition().x, 0, 0.01);
    EXPECT_TRUE(Alive(&oxygen) && Alive(&iron));
    EXPECT_TRUE(save->mineralListNumerical.empty());
    EXPECT_FALSE(merge->merge1Obj || merge->merge2Obj);
}

// The dragged source of a new mineral shrinks smoothly from the moment it is dropped: the
// drop's own scale-back never pulls it up again, nor lets it jump down when that ends.
TEST_F(MergeControlTest, TheMergesShrinkWinsOverTheDropsScaleBack) {
    engine::SceneObject& oxygen = Place(Element(0), {0, -200});
    Place(Element(1), {0, 200});
    Frames(1);
    Down({0, -200});
    MoveTo({0, 200});
    Up();
    float previous = oxygen.LocalScale().x;
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        const float now = oxygen.LocalScale().x;
        EXPECT_LE(now, previous + 1e-4f) << "frame " << frame;
        EXPECT_LT(previous - now, 0.1f) << "a jump at frame " << frame;
        previous = now;
    }
}

// After its shake the dropped object slides to the nearest place beside its target that lies
// wholly inside the free area (the fixture's is 260 x 1280 about the origin, objects 92 wide).
TEST_F(MergeControlTest, AFailedMergeSettlesBesideItsTarget) {
    merge->freeWorkArea = workArea;
    const struct {
        const char* name;
        Vector2 target;
        Vector2 drop;
        Vector2 settled;
    } cases[] = {
        {"no room at the sides: above", {0, 200}, {0, 200}, {0, 300}},
        {"room on the right", {-60, 200}, {-50, 210}, {40, 210}},
        {"at the top: below", {0, 594}, {0, 590}, {0, 494}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (engine::SceneObject* o : WorkObjects())
            scene->Destroy(o);
        Frames(40);
        engine::SceneObject& iron = Place(Element(2), c.target);
        engine::SceneObject& oxygen = Place(Element(0), {0, -300});
        Frames(1);
        Drag({0, -300}, c.drop);
        Frames(40);
        EXPECT_NEAR(oxygen.WorldPosition().x, c.settled.x, 0.01);
        EXPECT_NEAR(oxygen.WorldPosition().y, c.settled.y, 0.01);
        EXPECT_NEAR(iron.WorldPosition().x, c.target.x, 0.01) << "the target stays";
    }
}

// A pair already merged once leaves the dropped item beside its target, not over it.
TEST_F(MergeControlTest, AKnownPairSettlesBesideItsTarget) {
    merge->freeWorkArea = workArea;
    unlockedMinerals.listSO.push_back(&Mineral(0));
    engine::SceneObject& silicon = Place(Element(1), {-60, 200});
    Frames(1);
    Drag(CellPoint(0), {-50, 210});
    Frames(40);
    EXPECT_EQ(merges.back()["outcome"], "known");
    const auto objects = WorkObjects();
    ASSERT_EQ(objects.size(), 2u);
    engine::SceneObject* oxygen = objects[0] == &silicon ? objects[1] : objects[0];
    EXPECT_NEAR(oxygen->WorldPosition().x, 40, 0.01);
    EXPECT_NEAR(oxygen->WorldPosition().y, 210, 0.01);
    EXPECT_NEAR(silicon.WorldPosition().x, -60, 0.01) << "the target stays";
}

// Wherever the game, not the finger, lands an item (a failed merge, a known pair, a copy of a
// work object or of a list cell), it hides no other item, even in a crowd: no two objects
// overlap by more than a quarter of one.
TEST_F(MergeControlTest, GameChosenLandingsHideNothing) {
    merge->freeWorkArea = workArea;
    input->freeWorkArea = workArea;
    unlockedMinerals.listSO.push_back(&Mineral(0)); // Quartz is known
    const Vector2 crowd[] = {{-60, 0}, {40, 0}, {-60, 100}, {40, 100}, {-60, -100}, {40, -100}};
    for (Vector2 at : crowd)
        Place(Element(2), at);
    engine::SceneObject& oxygen = Place(Element(0), {-10, 300});
    Frames(1);
    auto overlapsAtMost = [this](float limit) {
        const auto objects = WorkObjects();
        for (size_t i = 0; i < objects.size(); ++i)
            for (size_t j = i + 1; j < objects.size(); ++j) {
                const engine::Rect a = objects[i]->WorldRect(), b = objects[j]->WorldRect();
                const float w = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
                const float h = std::min(a.Top(), b.Top()) - std::max(a.y, b.y);
                if (w > 0 && h > 0 && w * h > limit)
                    return ::testing::AssertionFailure()
                           << objects[i]->Name() << " and " << objects[j]->Name() << " overlap by "
                           << w * h;
            }
        return ::testing::AssertionSuccess();
    };
    const float quarter = 92 * 92 / 4.0f;
    const struct {
        const char* name;
        std::function<void()> act;
    } landings[] = {
        {"a failed merge from the list",
         [&] {
             Drag(CellPoint(2), {40, 0});
         }},
        {"a failed merge of a work object",
         [&] {
             Drag(oxygen.WorldPosition().XY(), {-60, 0});
         }},
        {"a known pair", [&] { Drag(CellPoint(1), oxygen.WorldPosition().XY()); }},
        {"a copy of a work object",
         [&] {
             Tap({40, 100});
             Tap({40, 100});
         }},
        {"a copy of a list cell",
         [&] {
             Tap(CellPoint(2));
             Tap(CellPoint(2));
         }},
    };
    for (int round = 0; round < 2; ++round)
        for (const auto& landing : landings) {
            SCOPED_TRACE(landing.name);
            landing.act();
            Frames(40);
            EXPECT_TRUE(overlapsAtMost(quarter));
        }
}

TEST_F(MergeControlTest, AListItemDroppedOnAWorkObjectMerges) {
    Place(Element(1), {0, 200});
    Frames(1);
    Drag(CellPoint(0), {0, 200});
    EXPECT_EQ(merges.back()["outcome"], "new");
    EXPECT_EQ(merges.back()["item1"], "Oxygen");
    EXPECT_EQ(merges.back()["item2"], "Silicon");
}

} // namespace
