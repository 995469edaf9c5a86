/*
 * Checks when delayed calls, repeating calls and coroutine sequences run as a scene is stepped
 * frame by frame, and what ends them early. The fixture loads a scene with one object whose
 * component owns the scheduled work. Tests schedule callbacks that record into the shared list or
 * a local, step with Frames, then compare. The expected times take a frame as 1/60 s, so 0.1 s is
 * six frames.
 */
#include "SceneFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"

#include <gtest/gtest.h>

namespace {

using engine::SceneObject;

class SchedulerTest : public fixtures::SceneFixture {
protected:
    struct Owner : engine::Component {};
    void SetUp() override {
        SceneFixture::SetUp();
        object = &scene->CreateObject("owner");
        owner = &object->AddComponent<Owner>();
        scene->Load();
    }
    SceneObject* object = nullptr;
    Owner* owner = nullptr;
    std::vector<std::string> order;
};

TEST_F(SchedulerTest, DueWorkRunsByDueTimeThenSchedulingOrderAndTweensCompleteAfterIt) {
    // The latest call is scheduled first, so plain scheduling order would put "late" in front; the
    // two equal 0.03 s calls show that ties keep that order.
    scene->scheduler.Delay(owner, "Delay", 0.05f, [&] { order.push_back("late"); });
    scene->scheduler.Delay(owner, "Delay", 0.03f, [&] { order.push_back("early-1"); });
    scene->scheduler.Delay(owner, "Delay", 0.03f, [&] { order.push_back("early-2"); });
    scene->tweens.Scale(*object, {2, 2, 2}, 0.05f).OnComplete([&] { order.push_back("tween-a"); });
    scene->tweens.AnchoredY(*object, 5, 0.05f).OnComplete([&] { order.push_back("tween-b"); });
    Frames(1);
    EXPECT_TRUE(order.empty());
    Frames(1); // t = 0.033
    EXPECT_EQ(order, (std::vector<std::string>{"early-1", "early-2"}));
    Frames(1); // t = 0.05: the delayed call, then the tweens in creation order
    EXPECT_EQ(order,
              (std::vector<std::string>{"early-1", "early-2", "late", "tween-a", "tween-b"}));
}

TEST_F(SchedulerTest, RepeatingCallsRunAtTheirIntervalUntilCancelledByName) {
    int count = 0;
    scene->scheduler.Repeat(owner, "InterstitialAdsPlayable", 0.1f, 0.1f, [&] { ++count; });
    EXPECT_TRUE(scene->scheduler.IsScheduled(owner, "InterstitialAdsPlayable"));
    // 30 frames already come to 0.5 s; the 31st leaves room for rounding, and the sixth call is
    // not due until 0.6 s.
    Frames(31); // 0.516 s: calls at 0.1, 0.2, 0.3, 0.4, 0.5
    EXPECT_EQ(count, 5);
    scene->scheduler.Cancel(owner, "Other");
    EXPECT_TRUE(scene->scheduler.IsScheduled(owner, "InterstitialAdsPlayable"));
    scene->scheduler.Cancel(owner, "InterstitialAdsPlayable");
    Frames(30);
    EXPECT_EQ(count, 5);
}

TEST_F(SchedulerTest, WorkOfADestroyedOwnerIsDropped) {
    bool ran = false;
    scene->scheduler.Delay(owner, "Delay", 0.1f, [&] { ran = true; });
    scene->Destroy(object);
    Frames(10);
    EXPECT_FALSE(ran);
}

// Both references are used after the waits, so the list and the scene must outlive the suspended
// coroutine.
engine::Sequence Steps(std::vector<std::string>& order, engine::Scene& scene) {
    order.push_back("begin@" + std::to_string(scene.time.frameCount));
    co_await engine::WaitFrame{};
    order.push_back("frame@" + std::to_string(scene.time.frameCount));
    co_await engine::WaitSeconds{0.1f};
    order.push_back("seconds@" + std::to_string(scene.time.frameCount));
}

TEST_F(SchedulerTest, SequencesRunToTheirFirstWaitAtOnceThenWaitFramesAndSeconds) {
    Frames(1);
    scene->scheduler.Start(owner, Steps(order, *scene));
    EXPECT_EQ(order, (std::vector<std::string>{"begin@1"}));
    Frames(1);
    EXPECT_EQ(order.back(), "frame@2");
    Frames(5);
    EXPECT_EQ(order.size(), 2u) << "0.1 s after frame 2 is frame 8";
    Frames(1);
    EXPECT_EQ(order.back(), "seconds@8");
}

TEST_F(SchedulerTest, SequencesStopWhenTheirObjectIsDeactivated) {
    scene->scheduler.Start(owner, Steps(order, *scene));
    object->SetActive(false);
    // Ten frames would cover both waits, one frame plus six, so only the deactivation can keep the
    // list at its first entry.
    Frames(10);
    EXPECT_EQ(order.size(), 1u);
}

} // namespace
