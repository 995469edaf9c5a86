#include "UiFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/FadeGroup.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimatedProperty;

class AnimationStatesTest : public fixtures::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        object = &Box("panel", nullptr, {100, 100});
        states = &object->AddComponent<engine::AnimationStates>();
        // "start" grows from nothing in 0.5 s and then rests in "idle"; "close" fades out.
        states->states = {
            {"start", 0.5f, AnimatedProperty::Scale, {{0, 0}, {0.5f, 1}}, false, "idle"},
            {"idle", 1, AnimatedProperty::None, {}, true, ""},
            {"close", 0.25f, AnimatedProperty::Alpha, {{0, 1}, {0.25f, 0}}, false, ""},
        };
        states->transitions = {{"Closed", "idle", "close"}, {"Opened", "", "start"}};
        scene->Load();
    }
    engine::SceneObject* object = nullptr;
    engine::AnimationStates* states = nullptr;
};

TEST_F(AnimationStatesTest, TheFirstStatePlaysOnActivationAndMovesOn) {
    EXPECT_EQ(states->CurrentStateName(), "start");
    EXPECT_FLOAT_EQ(states->CurrentStateLength(), 0.5f);
    EXPECT_FLOAT_EQ(object->LocalScale().x, 0);
    Frames(15); // a quarter second
    EXPECT_NEAR(object->LocalScale().x, 0.5f, 1e-4);
    Frames(16);
    EXPECT_EQ(states->CurrentStateName(), "idle");
    EXPECT_FLOAT_EQ(object->LocalScale().x, 1);
    object->SetLocalScale({2, 2, 1}); // a state without an effect leaves the object alone
    Frames(5);
    EXPECT_FLOAT_EQ(object->LocalScale().x, 2);
}

TEST_F(AnimationStatesTest, AtALowStepRateTheKeysAreReadOnlyAtEachStep) {
    states->stepsPerSecond = 10;
    Frames(5); // 0.083 s: still the first step
    EXPECT_FLOAT_EQ(object->LocalScale().x, 0);
    Frames(2); // 0.117 s: the second step, read at 0.1 s
    EXPECT_NEAR(object->LocalScale().x, 0.2f, 1e-4);
    Frames(4);
    EXPECT_NEAR(object->LocalScale().x, 0.2f, 1e-4) << "held between steps";
    Frames(20); // past the end: the last key, exactly
    EXPECT_EQ(states->CurrentStateName(), "idle");
    EXPECT_FLOAT_EQ(object->LocalScale().x, 1);
}

TEST_F(AnimationStatesTest, TriggersTakeTheirTransitionOrWaitUntilReset) {
    states->SetTrigger("Closed"); // only from "idle": waits
    Frames(1);
    EXPECT_EQ(states->CurrentStateName(), "start");
    EXPECT_TRUE(states->IsTriggerSet("Closed"));
    Frames(40); // into idle, where the trigger is taken
    EXPECT_EQ(states->CurrentStateName(), "close");
    EXPECT_FALSE(states->IsTriggerSet("Closed"));
    Frames(30);
    EXPECT_FLOAT_EQ(object->GetComponent<engine::FadeGroup>()->alpha, 0) << "faded and held";

    states->SetTrigger("Opened");
    states->ResetTrigger("Opened");
    Frames(1);
    EXPECT_EQ(states->CurrentStateName(), "close");
}

TEST_F(AnimationStatesTest, PlayEntersAStateAndUnknownNamesAreLogged) {
    states->Play("close");
    EXPECT_EQ(states->CurrentStateName(), "close");
    EXPECT_FLOAT_EQ(states->CurrentStateTime(), 0);
    states->Play("missing");
    EXPECT_EQ(states->CurrentStateName(), "close");
    ASSERT_FALSE(logLines.empty());
    EXPECT_EQ(logLines.back(), "AnimationStates on Canvas/panel: no state named \"missing\"");
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(states->CurrentStateName(), "start") << "activation starts over";
}

} // namespace
