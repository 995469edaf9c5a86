#include "SceneFixture.h"

#include "app/FramePacer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/input/Input.h"
#include "engine/render/DrawListBuilder.h"

namespace {

using app::FramePacer;

struct Waiter : engine::Component {};

engine::Sequence OneFrame() { co_await engine::WaitFrame{}; }

class FramePacerTest : public fixtures::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        object = &scene->CreateObject("Object");
        owner = &object->AddComponent<Waiter>();
        scene->Load();
        Frames(1);
    }
    double Wait(std::optional<double> soundDueIn = std::nullopt) const {
        return pacer.IdleWait(*scene, false, soundDueIn);
    }

    FramePacer pacer;
    engine::SceneObject* object = nullptr;
    Waiter* owner = nullptr;
};

TEST_F(FramePacerTest, AnIdleSceneSleepsUntilItsNextWorkAtMostAWhile) {
    EXPECT_EQ(Wait(), FramePacer::kIdleWake);
    EXPECT_EQ(pacer.IdleWait(*scene, true, std::nullopt), 0) << "the drawing changed";
    EXPECT_NEAR(Wait(0.03), 0.03, 1e-9) << "a delayed sound";

    scene->scheduler.Delay(owner, "Delay", 5, [] {});
    EXPECT_EQ(Wait(), FramePacer::kIdleWake);
    scene->scheduler.Delay(owner, "Delay", 0.05f, [] {});
    EXPECT_NEAR(Wait(), 0.05, 1e-6);
    scene->scheduler.Delay(owner, "Delay", 0.005f, [] {});
    EXPECT_EQ(Wait(), 0) << "due within half a frame";
}

TEST_F(FramePacerTest, NothingSleepsWhileAFingerIsDownOrATweenRunsOrASequenceWaitsAFrame) {
    scene->input.Feed({engine::PointerEvent::Kind::Down, 0, {10, 10}});
    EXPECT_EQ(Wait(), 0) << "a press not yet taken in";
    Frames(1);
    EXPECT_EQ(Wait(), 0) << "a finger down";
    scene->input.Feed({engine::PointerEvent::Kind::Up, 0, {10, 10}});
    Frames(2);
    EXPECT_EQ(Wait(), FramePacer::kIdleWake);

    scene->tweens.AnchoredPosition(*object, {50, 0}, 0.5f);
    EXPECT_EQ(Wait(), 0);
    Frames(40);
    EXPECT_EQ(Wait(), FramePacer::kIdleWake);

    scene->scheduler.Start(owner, OneFrame());
    EXPECT_EQ(Wait(), 0);
}

TEST_F(FramePacerTest, ADrawingCountsAsChangedWhenAnyItemDiffersOrItWasForgotten) {
    engine::DrawList list;
    engine::DrawItem item;
    item.kind = engine::DrawItem::Kind::Text;
    item.runs.push_back({"Pyrite", {0, 0}, 24, false, false, {}});
    list.items.push_back(item);
    EXPECT_TRUE(pacer.KeepDrawing(list));
    EXPECT_FALSE(pacer.KeepDrawing(list));
    list.items[0].runs[0].origin.y = -3; // a list scrolled by three units
    EXPECT_TRUE(pacer.KeepDrawing(list));
    EXPECT_FALSE(pacer.KeepDrawing(list));
    pacer.ForgetDrawing(2); // a resize: the first frame may be drawn at the old size
    EXPECT_TRUE(pacer.KeepDrawing(list));
    EXPECT_TRUE(pacer.KeepDrawing(list));
    EXPECT_FALSE(pacer.KeepDrawing(list));
    list.items.push_back(item);
    EXPECT_TRUE(pacer.KeepDrawing(list));
}

TEST(FramePacerTimeTest, AFrameIsTheRealTimeUpToATenthOfASecond) {
    EXPECT_DOUBLE_EQ(FramePacer::FrameTime(0.016), 0.016);
    EXPECT_DOUBLE_EQ(FramePacer::FrameTime(3.0), 0.1);
    EXPECT_DOUBLE_EQ(FramePacer::FrameTime(-1.0), 0);
}

} // namespace
