#include "SceneFixture.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;

TEST(EaseTest, CurvesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},    {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.13397f},     {Ease::OutCirc, 0.5f, 0.86603f},
        {Ease::InBack, 0.5f, -0.08770f},    {Ease::OutBack, 0.5f, 1.08770f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.1f, 1.25f},    {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-4f) << engine::EaseName(c.ease);
    // Every curve starts at 0 and ends at 1, and names round-trip.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(engine::Evaluate(ease, 0), 0);
        EXPECT_EQ(engine::Evaluate(ease, 1), 1);
        EXPECT_EQ(engine::EaseFromName(engine::EaseName(ease)), ease);
    }
}

class TweenTest : public fixtures::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        object = &scene->CreateObject("thing");
        object->EnsureRect();
        scene->Load();
    }
    engine::SceneObject* object = nullptr;
};

TEST_F(TweenTest, DefaultEasingIsOutQuadAndTheEndValueIsExact) {
    scene->tweens.AnchoredPosition(*object, {100, 0}, 1.0f);
    Frames(30);
    EXPECT_NEAR(object->AnchoredPosition().x, 75.0f, 0.01f);
    Frames(30);
    EXPECT_EQ(object->AnchoredPosition(), (engine::Vector2{100, 0}));
    EXPECT_EQ(scene->tweens.RunningCount(), 0u);
}

TEST_F(TweenTest, ZeroDurationEndsInTheFrameItStarts) {
    bool done = false;
    scene->tweens.Scale(*object, {0, 0, 0}, 0).OnComplete([&] { done = true; });
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(object->LocalScale(), (engine::Vector3{0, 0, 0}));
}

TEST_F(TweenTest, ATweenWhoseObjectIsDestroyedEndsWithoutItsCompletion) {
    bool done = false;
    scene->tweens.Scale(*object, {2, 2, 2}, 0.1f).OnComplete([&] { done = true; });
    Frames(2);
    scene->Destroy(object);
    Frames(20);
    EXPECT_FALSE(done);
    EXPECT_EQ(scene->tweens.RunningCount(), 0u);
}

// A completion that calls back into a component elsewhere is that component's: destroyed
// first, it is never called, though the tween's own object lives on.
TEST_F(TweenTest, ACompletionIsDroppedWithTheComponentThatOwnsIt) {
    engine::SceneObject& listener = scene->CreateObject("listener");
    engine::Component& owner = listener.AddComponent<engine::Component>();
    int done = 0;
    scene->tweens.Scale(*object, {2, 2, 2}, 0.1f).OnComplete(owner, [&] { ++done; });
    scene->tweens.Scale(*object, {3, 3, 3}, 0.2f).OnComplete(owner, [&] { ++done; });
    Frames(8);
    EXPECT_EQ(done, 1) << "the owner still there";
    scene->Destroy(&listener);
    Frames(20);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(object->LocalScale().x, 3) << "the tween itself runs to its end";
}

TEST_F(TweenTest, ShakeSwingsAndComesBackToItsStart) {
    object->SetAnchoredPosition({40, 7});
    scene->tweens.ShakeAnchoredPosition(
        *object, {.duration = 0.3f, .strength = {15, 0}, .vibrato = 20, .fadeOut = true},
        scene->random);
    float widest = 0;
    for (int i = 0; i < 18; ++i) {
        Frames(1);
        widest = std::max(widest, std::abs(object->AnchoredPosition().x - 40));
        EXPECT_EQ(object->AnchoredPosition().y, 7) << "no vertical strength";
    }
    EXPECT_GT(widest, 5.0f);
    EXPECT_LE(widest, 15.0f);
    EXPECT_EQ(object->AnchoredPosition(), (engine::Vector2{40, 7}));
}

} // namespace
