#include "UiFixture.h"

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/rect_utility.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Vector2;

struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect world; // inside a 400 x 200 parent centred on the origin
};

class AnchorMaths : public fixtures::UiFixture, public testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorMaths, PlacesTheRectangle) {
    const AnchorCase& c = GetParam();
    engine::SceneObject& parent = Box("parent", nullptr, {400, 200});
    engine::SceneObject& child = Box("child", &parent, {});
    engine::RectTransform& rect = child.Rect();
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    rect.anchoredPosition = c.anchoredPosition;
    rect.sizeDelta = c.sizeDelta;
    scene->Load();
    EXPECT_EQ(child.WorldRect(), c.world) << c.name;

    // The rectangle's own corners are inside it, a point just outside is not.
    const auto& camera = scene->camera;
    const Rect w = child.WorldRect();
    EXPECT_TRUE(engine::RectContainsScreenPoint(child, Screen({w.x + 0.5f, w.y + 0.5f}), camera));
    EXPECT_TRUE(
        engine::RectContainsScreenPoint(child, Screen({w.Right() - 0.5f, w.Top() - 0.5f}), camera));
    EXPECT_FALSE(engine::RectContainsScreenPoint(child, Screen({w.Right() + 1, w.y + 1}), camera));
}

// Every level's rectangle follows from its parent's, however deep the nesting: here each is
// stretched two units smaller than its parent and moved one unit right; a plain object without
// a rectangle halfway down is only moved, and its child measures against nothing.
class Nesting : public fixtures::UiFixture {};

TEST_F(Nesting, DeepNestingPlacesEveryLevel) {
    engine::SceneObject* level = &Box("root", nullptr, {400, 200});
    for (int depth = 1; depth <= 40; ++depth) {
        level = &Box("level", level, {-2, -2}, {1, 0});
        level->Rect().anchorMin = {0, 0};
        level->Rect().anchorMax = {1, 1};
    }
    scene->Load();
    EXPECT_EQ(level->WorldRect(), (Rect{40 - 160, -60, 320, 120}));
    EXPECT_EQ(level->TransformPoint({10, 5, 0}), engine::Vector3(50, 5, 0));

    engine::SceneObject& plain = scene->CreateObject("plain", level);
    plain.SetLocalPosition({7, 3, 0});
    engine::SceneObject& inner = Box("inner", &plain, {10, 20}, {1, 2});
    EXPECT_EQ(inner.WorldRect(), (Rect{40 + 7 + 1 - 5, 3 + 2 - 10, 10, 20}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorMaths,
    testing::Values(
        AnchorCase{"centred",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {100, 50},
                   {-50, -25, 100, 50}},
        AnchorCase{"centred, moved",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {30, -20},
                   {100, 50},
                   {-20, -45, 100, 50}},
        AnchorCase{"pivot at its corner",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {0, 0},
                   {10, 10},
                   {0, 0, 10, 10}},
        AnchorCase{
            "stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}},
        AnchorCase{"stretched, inset",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {0, 0},
                   {-20, -10},
                   {-190, -95, 380, 190}},
        AnchorCase{
            "top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -5}, {50, 20}, {-190, 75, 50, 20}},
        AnchorCase{
            "bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {30, 30}, {160, -90, 30, 30}},
        AnchorCase{"top edge, stretched across",
                   {0, 1},
                   {1, 1},
                   {0.5f, 1},
                   {0, 0},
                   {0, 40},
                   {-200, 60, 400, 40}},
        AnchorCase{"half the parent from the left",
                   {0, 0},
                   {0.5f, 1},
                   {0, 0.5f},
                   {5, 0},
                   {0, 0},
                   {-195, -100, 200, 200}}));

struct ScaleCase {
    int width, height;
    float scale;
};

class CanvasScale : public fixtures::UiFixture, public testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScale, FitsTheCanvasToTheScreen) {
    scene->camera.SetScreen(GetParam().width, GetParam().height);
    EXPECT_FLOAT_EQ(engine::CanvasScaleFactor(scene->camera), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasScale,
                         testing::Values(ScaleCase{720, 1280, 1}, ScaleCase{360, 640, 0.5f},
                                         ScaleCase{1440, 2560, 2},
                                         ScaleCase{1080, 2520, 1.5f}, // 9:21
                                         ScaleCase{1920, 1080, 1080 * 9.0f / 16 / 720}));

TEST_F(CanvasScale, ScreenPointsReachLocalPointsThroughScaleAndLetterbox) {
    scene->camera.SetScreen(1920, 1080); // letterboxed: 607.5 x 1080 pixels in the middle
    engine::SceneObject& panel = Box("panel", nullptr, {200, 100}, {100, 50});
    panel.SetLocalScale({2, 2, 1});
    scene->Load();
    const float s = engine::CanvasScaleFactor(scene->camera);
    // The panel's pivot is at world (100, 50); a local point (10, -5) lies at world (120, 40).
    const Vector2 screen = scene->camera.WorldToScreen({120, 40});
    EXPECT_NEAR(screen.x, 960 + 120 * s, 1e-3);
    const auto local = engine::ScreenToLocalPoint(panel, screen, scene->camera);
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 10, 1e-3);
    EXPECT_NEAR(local->y, -5, 1e-3);
    EXPECT_TRUE(engine::RectContainsScreenPoint(panel, scene->camera.WorldToScreen({295, 145}),
                                                scene->camera))
        << "scaled twice: the panel reaches 200 units right of its pivot";
    panel.SetLocalScale({0, 1, 1});
    EXPECT_FALSE(engine::ScreenToLocalPoint(panel, screen, scene->camera).has_value());
}

TEST_F(CanvasScale, SetRectSizeWorksWhateverTheAnchors) {
    engine::SceneObject& parent = Box("parent", nullptr, {400, 200});
    engine::SceneObject& child = Box("child", &parent, {0, 0});
    child.Rect().anchorMin = {0, 0};
    child.Rect().anchorMax = {1, 1};
    engine::SetRectSize(child, 0, 150);
    engine::SetRectSize(child, 1, 50);
    EXPECT_EQ(child.RectSize(), (Vector2{150, 50}));
    EXPECT_EQ(child.Rect().sizeDelta, (Vector2{-250, -150}));
}

} // namespace

// A phone's status bar and gesture bar: the canvas fits between them and touches map there.
TEST_F(CanvasScale, TheCanvasKeepsClearOfTheSafeAreaInsets) {
    struct Case {
        int width, height, top, bottom;
        engine::Rect viewport;
    };
    const Case cases[] = {
        {1080, 2400, 0, 0, {0, 0, 1080, 2400}},       // 9:20 fills the screen
        {1080, 2400, 100, 140, {0, 100, 1080, 2160}}, // 9:18 between the bars
        {1080, 1920, 96, 96, {54, 96, 972, 1728}},    // wider than 9:16 between them: pillarboxed
        {1080, 2400, 900, 400, {0, 0, 1080, 2400}},   // insets leaving too little are ignored
    };
    for (const Case& c : cases) {
        scene->camera.SetScreen(c.width, c.height);
        scene->camera.SetSafeArea(c.top, c.bottom);
        const engine::Rect v = scene->camera.Viewport();
        EXPECT_NEAR(v.x, c.viewport.x, 0.01) << c.top;
        EXPECT_NEAR(v.y, c.viewport.y, 0.01) << c.top;
        EXPECT_NEAR(v.width, c.viewport.width, 0.01) << c.top;
        EXPECT_NEAR(v.height, c.viewport.height, 0.01) << c.top;
        // The canvas's top edge is just under the status bar.
        EXPECT_NEAR(scene->camera.WorldToScreen({0, scene->camera.CanvasSize().y / 2}).y,
                    c.viewport.y, 0.01);
    }
    scene->camera.SetSafeArea(0, 0);
}
