#include "UiFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

namespace {

using engine::SceneObject;

// A 300 x 300 viewport at the centre over a content 1000 high, its top at the viewport's top.
class ScrollViewTest : public fixtures::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        viewport = &Picture("viewport", nullptr, {300, 300}).Object();
        viewport->AddComponent<engine::RectMask>();
        content = &Box("content", viewport, {0, 1000});
        content->Rect().anchorMin = {0, 1};
        content->Rect().anchorMax = {1, 1};
        content->Rect().pivot = {0.5f, 1};
        view = &viewport->AddComponent<engine::ScrollView>();
        view->content = content;
        scene->Load();
    }
    float Y() const { return content->AnchoredPosition().y; }
    // A quick upward fling: 30 units a frame.
    void Fling() {
        Down({0, -100});
        for (int i = 1; i <= 5; ++i)
            MoveTo({0, -100 + 30.0f * i});
        Up();
    }

    SceneObject* viewport = nullptr;
    SceneObject* content = nullptr;
    engine::ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, TheContentFollowsTheFingerOnceTheDragBegins) {
    Down({0, 0});
    MoveTo({0, 20}); // the drag begins here
    MoveTo({0, 70});
    EXPECT_FLOAT_EQ(Y(), 50);
    MoveTo({60, 170}); // a vertical view does not move across
    EXPECT_FLOAT_EQ(Y(), 150);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0);
    Up();
}

TEST_F(ScrollViewTest, InertiaCarriesTheContentOnAndDiesAway) {
    Fling();
    const float released = Y();
    std::vector<float> speeds;
    for (int i = 0; i < 600 && view->Velocity().y != 0; ++i) {
        speeds.push_back(view->Velocity().y);
        Frames(1);
    }
    ASSERT_GT(speeds.size(), 10u) << "it keeps moving after the finger lifts";
    EXPECT_EQ(view->Velocity().y, 0) << "and comes to rest";
    for (size_t i = 1; i < speeds.size(); ++i)
        EXPECT_LE(speeds[i], speeds[i - 1]);
    const float rest = Y();
    EXPECT_GT(rest, released);
    EXPECT_LE(rest, 700.01f) << "within the bottom end";
    Frames(30);
    EXPECT_FLOAT_EQ(Y(), rest);
}

TEST_F(ScrollViewTest, StopMovementHaltsTheMotionWhereItIs) {
    Fling();
    Frames(3);
    ASSERT_GT(view->Velocity().y, 0);
    view->StopMovement();
    const float stopped = Y();
    Frames(20);
    EXPECT_FLOAT_EQ(Y(), stopped);
}

TEST_F(ScrollViewTest, AnEndDraggedPastStretchesLessAndSpringsBack) {
    Down({0, 0});
    MoveTo({0, -20});
    MoveTo({0, -120}); // 100 past the top
    const float stretched = Y();
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -100) << "the rubber band gives less than the finger";
    Up();
    Frames(60);
    EXPECT_NEAR(Y(), 0, 1e-3);
    EXPECT_EQ(view->Velocity().y, 0);
}

TEST_F(ScrollViewTest, NormalisedPositionReadsAndSetsTheScroll) {
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1) << "at the top";
    view->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 700);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0, 1e-6);
    view->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Y(), 350);
    Fling();
    view->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_EQ(view->Velocity().y, 0) << "setting the position ends the motion";

    content->Rect().sizeDelta.y = 100; // shorter than the viewport: it stays at the top
    view->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, TheWheelStepsAndStopsAtTheEnds) {
    auto wheel = [this](float notches) {
        scene->input.Feed({engine::PointerEvent::Kind::Move, 0, Screen({0, 0})});
        scene->input.FeedWheel(notches);
        Frames(1);
    };
    wheel(-1);
    EXPECT_FLOAT_EQ(Y(), 40) << "turning towards the user shows what lies below";
    wheel(3);
    EXPECT_FLOAT_EQ(Y(), 0) << "not past the top";
    wheel(-30);
    EXPECT_FLOAT_EQ(Y(), 700) << "nor past the bottom";
}

TEST_F(ScrollViewTest, ADisabledViewIgnoresDragsAndTheWheelAndStops) {
    Fling();
    view->SetEnabled(false);
    const float at = Y();
    Frames(10);
    EXPECT_FLOAT_EQ(Y(), at) << "no inertia while disabled";
    Down({0, 0});
    MoveTo({0, 50});
    MoveTo({0, 100});
    Up();
    scene->input.FeedWheel(-1);
    Frames(1);
    EXPECT_FLOAT_EQ(Y(), at);
    view->SetEnabled(true);
    Frames(10);
    EXPECT_FLOAT_EQ(Y(), at) << "and no motion left over once enabled again";
}

} // namespace
