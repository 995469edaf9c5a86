#include "game/shell/OpeningManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

#include "SceneFixture.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/Image.h"

namespace {

engine::SpriteRef Frame(const std::string& key) {
    return std::make_shared<const engine::Sprite>(engine::Sprite{key, {10, 10}, ""});
}

class OpeningManagerTest : public fixtures::SceneFixture {
protected:
    void Build(std::vector<std::string> frames, float timeCount) {
        screen = &scene->CreateObject("Screen");
        engine::SceneObject& opening = scene->CreateObject("Opening", screen);
        manager = &opening.AddComponent<game::OpeningManager>();
        for (const auto& key : frames)
            manager->loadingList.push_back(Frame(key));
        manager->timeCount = timeCount;
        manager->loadingImage =
            &scene->CreateObject("Loading", &opening).AddComponent<engine::Image>();
        animator = &scene->CreateObject("Prompt", &opening).AddComponent<engine::AnimationStates>();
        animator->states = {{"Loading", 0, engine::AnimatedProperty::None, {}, false, ""},
                            {"Opened", 1, engine::AnimatedProperty::None, {}, false, ""}};
        animator->transitions = {{"Start", "Loading", "Opened"}};
        manager->m_Animator = animator;
        scene->Load();
    }
    std::string Shown() const {
        return manager->loadingImage->sprite ? manager->loadingImage->sprite->key : "";
    }
    void RunUntil(double seconds) {
        while (scene->time.sinceStart + 1e-9 < seconds)
            Frames(1);
    }
    void Press(engine::PointerEvent::Kind kind) {
        scene->input.Feed({kind, 0, {100, 100}});
        Frames(1);
    }

    engine::SceneObject* screen = nullptr;
    game::OpeningManager* manager = nullptr;
    engine::AnimationStates* animator = nullptr;
};

TEST_F(OpeningManagerTest, FramesChangeOnceTheirTimeIsExceededAndCountWholeIntervals) {
    Build({"a", "b", "c"}, 0.1f);
    std::vector<std::string> shown;
    for (int frame = 1; frame <= 12; ++frame) {
        Frames(1, 0.04);
        shown.push_back(Shown());
    }
    // A change on every third frame (0.12 s > 0.1 s), cycling through the list.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"", "", "a", "a", "a", "b", "b", "b", "c", "c", "c", "a"}));
    EXPECT_NEAR(manager->closingTime, 0.48f, 1e-5f); // the overshoot counts too
    EXPECT_EQ(manager->number, 1);
}

TEST_F(OpeningManagerTest, AnimationStartsWithTheChangeThatPassesOneAndAHalfSeconds) {
    Build({"a", "b", "c"}, 0.1f);
    Frames(36, 0.04); // twelve changes: 1.44 s
    EXPECT_TRUE(manager->loadingImage->Enabled());
    EXPECT_EQ(animator->CurrentStateName(), "Loading");
    Frames(3, 0.04); // the thirteenth: 1.56 s
    EXPECT_FALSE(manager->loadingImage->Enabled());
    Frames(1, 0.04);
    EXPECT_EQ(animator->CurrentStateName(), "Opened");
    // The frames keep cycling behind the hidden image.
    const int number = manager->number;
    Frames(3, 0.04);
    EXPECT_NE(manager->number, number);
}

TEST_F(OpeningManagerTest, SingleFrameIsShownAgainAtEveryChange) {
    Build({"only"}, 0.1f);
    Frames(3, 0.04);
    EXPECT_EQ(Shown(), "only");
    EXPECT_EQ(manager->number, 0);
    manager->loadingImage->sprite = nullptr;
    Frames(3, 0.04);
    EXPECT_EQ(Shown(), "only");
    EXPECT_EQ(manager->number, 0);
}

struct TouchCase {
    double pressAt;
    bool dismissed;
};

class OpeningManagerTouch : public OpeningManagerTest,
                            public testing::WithParamInterface<TouchCase> {};

TEST_P(OpeningManagerTouch, OnlyATouchAfterTheDelayDismisses) {
    Build({"a"}, 0.1f);
    RunUntil(GetParam().pressAt);
    Press(engine::PointerEvent::Kind::Down);
    Press(engine::PointerEvent::Kind::Up);
    EXPECT_EQ(!screen->ActiveSelf(), GetParam().dismissed);
}

INSTANTIATE_TEST_SUITE_P(Times, OpeningManagerTouch,
                         testing::Values(TouchCase{1.4, false}, TouchCase{1.6, true}));

TEST_F(OpeningManagerTest, TouchHeldFromBeforeTheDelayDoesNotDismiss) {
    Build({"a"}, 0.1f);
    RunUntil(1.0);
    Press(engine::PointerEvent::Kind::Down);
    RunUntil(2.5); // held throughout, the animation has started meanwhile
    EXPECT_TRUE(screen->ActiveSelf());
    Press(engine::PointerEvent::Kind::Up);
    EXPECT_TRUE(screen->ActiveSelf());
    Press(engine::PointerEvent::Kind::Down);
    EXPECT_FALSE(screen->ActiveSelf());
}

} // namespace
