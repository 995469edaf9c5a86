#include "SceneFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "game/shell/behaviours/AnimationAutoDestroy.h"
#include "game/shell/behaviours/FixCode.h"
#include "game/shell/behaviours/FlexibleGridLayout.h"
#include "game/shell/behaviours/GiftButtonAnimation.h"
#include "game/shell/behaviours/GridDinamikEbat.h"
#include "game/shell/behaviours/MatchColliderSize.h"
#include "game/shell/behaviours/MatchColliderSizeForFlexibleGridChild.h"

#include <memory>

namespace {

using engine::Vector2;

class BehavioursTest : public fixtures::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        canvas = &scene->CreateObject("Canvas");
        canvas->EnsureRect();
        canvas->AddComponent<engine::Canvas>();
    }
    engine::SceneObject& Rected(const std::string& name, Vector2 size,
                                engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = scene->CreateObject(name, parent ? parent : canvas);
        object.EnsureRect().sizeDelta = size;
        return object;
    }
    static engine::SpriteRef Sprite(Vector2 size) {
        return std::make_shared<const engine::Sprite>(engine::Sprite{"test", size, "<svg/>"});
    }

    engine::SceneObject* canvas = nullptr;
};

TEST_F(BehavioursTest, TheGiftButtonEntersThenShakes) {
    engine::SceneObject& button = Rected("Gift", {100, 100});
    button.SetAnchoredPosition({0, -200});
    auto& press = button.AddComponent<engine::Button>();
    Rected("Glow", {100, 100}, &button);
    engine::SceneObject& art = Rected("Art", {90, 90}, &button);
    auto& animation = button.AddComponent<game::GiftButtonAnimation>();
    animation.posY = 150;
    animation.shakeTime = 2;
    button.SetActive(false);
    scene->Load();
    Frames(1);

    for (int entrance = 0; entrance < 2; ++entrance) {
        SCOPED_TRACE(entrance);
        button.SetActive(true);
        Frames(45);
        EXPECT_FALSE(press.interactable) << "not pressable while it slides in";
        EXPECT_GT(button.AnchoredPosition().y, 0);
        EXPECT_LT(button.AnchoredPosition().y, 150);
        Frames(46);
        EXPECT_NEAR(button.AnchoredPosition().y, 150, 1e-3);
        EXPECT_TRUE(press.interactable);
        EXPECT_TRUE(animation.isShakeBegin);
        EXPECT_FALSE(scene->tweens.IsTweening(art)) << "a shake before shakeTime";
        // 2 s have passed since it became active: the first shake has come, on the artwork.
        Frames(40);
        EXPECT_TRUE(scene->tweens.IsTweening(art));
        EXPECT_FALSE(scene->tweens.IsTweening(button));

        button.SetActive(false);
        EXPECT_FALSE(animation.isShakeBegin);
        EXPECT_EQ(animation.time, 0);
        Frames(7);
        EXPECT_NEAR(button.AnchoredPosition().y, -200, 1e-3) << "parked in 0.1 s";
    }
}

TEST_F(BehavioursTest, AHiddenWorkObjectAppearsAfterItsDelay) {
    engine::SceneObject& hidden = Rected("Hidden", {10, 10});
    auto& hiddenRenderer = hidden.AddComponent<engine::SpriteRenderer>();
    hiddenRenderer.SetEnabled(false);
    hidden.AddComponent<game::FixCode>().openingTime = 0.5f;
    engine::SceneObject& shown = Rected("Shown", {10, 10});
    auto& shownRenderer = shown.AddComponent<engine::SpriteRenderer>();
    shown.AddComponent<game::FixCode>().openingTime = 0.5f;
    scene->Load();
    Frames(29);
    EXPECT_FALSE(hiddenRenderer.Enabled());
    Frames(3);
    EXPECT_TRUE(hiddenRenderer.Enabled());
    EXPECT_TRUE(shownRenderer.Enabled());
}

TEST_F(BehavioursTest, AnObjectRemovesItselfAfterItsAnimation) {
    engine::SceneObject& effect = Rected("Effect", {10, 10});
    auto& states = effect.AddComponent<engine::AnimationStates>();
    states.states.push_back({"Show", 0.5f, engine::AnimatedProperty::None, {}, false, ""});
    effect.AddComponent<game::AnimationAutoDestroy>().delay = 0.25f;
    engine::ObjectRef<engine::SceneObject> ref(&effect);
    scene->Load();
    Frames(44);
    EXPECT_TRUE(ref);
    Frames(3);
    EXPECT_FALSE(ref);
}

TEST_F(BehavioursTest, ColliderFitsThePictureOfItsRectangle) {
    const struct {
        const char* name;
        Vector2 rect;
        Vector2 sprite; // zero: no sprite
        bool preserveAspect;
        Vector2 collider;
    } cases[] = {
        {"aspect kept", {300, 300}, {200, 100}, true, {300, 150}},
        {"tall sprite", {300, 300}, {100, 200}, true, {150, 300}},
        {"fractional sprite size", {300, 300}, {200.9f, 100.5f}, true, {301.35f, 150.75f}},
        {"stretched", {300, 300}, {200, 100}, false, {300, 300}},
        {"no sprite", {120, 80}, {0, 0}, true, {120, 80}},
    };
    std::vector<engine::BoxCollider2D*> colliders;
    for (const auto& c : cases) {
        engine::SceneObject& object = Rected(c.name, c.rect);
        auto& image = object.AddComponent<engine::Image>();
        if (c.sprite.x > 0) image.sprite = Sprite(c.sprite);
        image.preserveAspect = c.preserveAspect;
        colliders.push_back(&object.AddComponent<engine::BoxCollider2D>());
        object.AddComponent<game::MatchColliderSize>();
    }
    engine::SceneObject& bare = Rected("without collider", {50, 50});
    bare.AddComponent<game::MatchColliderSize>();
    scene->Load();
    Frames(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_NEAR(colliders[i]->Size().x, cases[i].collider.x, 0.01);
        EXPECT_NEAR(colliders[i]->Size().y, cases[i].collider.y, 0.01);
    }
}

TEST_F(BehavioursTest, FlexibleGridSizesAndPlacesItsChildren) {
    const struct {
        const char* name;
        game::FlexibleGridLayout::FitType fit;
        int rows, columbs;
        int children;
        Vector2 size;
        Vector2 spacing;
        int expectRows, expectColumbs;
        Vector2 cell;
        int probe;       // a child whose place is checked
        Vector2 probeAt; // its top-left corner from the grid's top-left corner
    } cases[] = {
        {"uniform",
         game::FlexibleGridLayout::FitType::Uniform,
         0,
         0,
         5,
         {300, 300},
         {},
         3,
         3,
         {100, 100},
         4,
         {100, 100}},
        {"one fixed row",
         game::FlexibleGridLayout::FitType::FixedRows,
         1,
         0,
         4,
         {400, 50},
         {},
         1,
         4,
         {100, 50},
         3,
         {300, 0}},
        {"fixed columns with spacing",
         game::FlexibleGridLayout::FitType::FixedColumns,
         0,
         2,
         3,
         {200, 200},
         {10, 10},
         2,
         2,
         {90, 90},
         2,
         {0, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& grid = Rected(c.name, c.size);
        grid.Rect().pivot = {0, 1};
        auto& layout = grid.AddComponent<game::FlexibleGridLayout>();
        layout.fitType = c.fit;
        layout.rows = c.rows;
        layout.columbs = c.columbs;
        layout.spacing = c.spacing;
        layout.fitX = layout.fitY = true;
        for (int i = 0; i < c.children; ++i)
            Rected("Child" + std::to_string(i), {10, 10}, &grid);
        layout.Arrange();
        EXPECT_EQ(layout.rows, c.expectRows);
        EXPECT_EQ(layout.columbs, c.expectColumbs);
        EXPECT_NEAR(layout.cellSize.x, c.cell.x, 1e-3);
        EXPECT_NEAR(layout.cellSize.y, c.cell.y, 1e-3);
        const engine::SceneObject& probe = *grid.Child(static_cast<size_t>(c.probe));
        EXPECT_EQ(probe.RectSize(), c.cell);
        const engine::Rect box = probe.LocalRect();
        const engine::Vector3 origin = probe.LocalPosition();
        EXPECT_NEAR(origin.x + box.x, c.probeAt.x, 1e-3);
        EXPECT_NEAR(-(origin.y + box.Top()), c.probeAt.y, 1e-3);
    }
}

TEST_F(BehavioursTest, GridFollowsTheWidthOfItsList) {
    engine::GridLayoutGroup grid;
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.padding = {10, 10, 0, 0};
    grid.cellSize = {100, 40};
    grid.spacing = {20, 5};
    EXPECT_EQ(game::GridDinamikEbat::FittingCount(grid, 500), 4);
    EXPECT_EQ(game::GridDinamikEbat::FittingCount(grid, 100), 1) << "never below one";
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid.padding = {0, 0, 5, 5};
    EXPECT_EQ(game::GridDinamikEbat::FittingCount(grid, 190), 4);

    // In a scene: the list refills when its content's width changes the count.
    engine::SceneObject& view = Rected("View", {500, 300});
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollView>();
    engine::SceneObject& content = Rected("Content", {500, 0}, &view);
    content.Rect().anchorMin = {0, 1};
    content.Rect().anchorMax = {0, 1};
    content.Rect().pivot = {0, 1};
    auto& cells = content.AddComponent<engine::GridLayoutGroup>();
    cells.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    cells.constraintCount = 1;
    cells.padding = {10, 10, 0, 0};
    cells.cellSize = {100, 40};
    cells.spacing = {20, 5};
    scroll.content = &content;
    scene->RegisterTemplate(
        "cell", [](engine::Scene& s, engine::SceneObject* parent) -> engine::SceneObject& {
            engine::SceneObject& cell = s.CreateObject("cell", parent);
            cell.AddComponent<engine::ListCell>();
            return cell;
        });
    auto& list = view.AddComponent<engine::RecyclingList>();
    list.cellTemplate = "cell";
    auto& follower = content.AddComponent<game::GridDinamikEbat>();
    scene->Load();
    Frames(1);
    EXPECT_EQ(cells.constraintCount, 4);
    EXPECT_EQ(follower.gridLayout, &cells);
    EXPECT_EQ(follower.scrollView, &list);
    content.Rect().sizeDelta.x = 100;
    Frames(1);
    EXPECT_EQ(cells.constraintCount, 1);
}

TEST_F(BehavioursTest, AGridChildsColliderTakesItsCellSizeAMomentAfterStart) {
    engine::SceneObject& grid = Rected("Grid", {330, 100});
    auto& layout = grid.AddComponent<game::FlexibleGridLayout>();
    layout.fitType = game::FlexibleGridLayout::FitType::FixedRows;
    layout.rows = 1;
    layout.fitX = layout.fitY = true;
    engine::BoxCollider2D* colliders[3];
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject& child = Rected("Child" + std::to_string(i), {10, 10}, &grid);
        colliders[i] = &child.AddComponent<engine::BoxCollider2D>();
        child.AddComponent<game::MatchColliderSizeForFlexibleGridChild>();
    }
    scene->Load();
    Frames(3);
    EXPECT_EQ(colliders[0]->Size(), (Vector2{100, 100})) << "not before its delay";
    Frames(5);
    for (auto* collider : colliders)
        EXPECT_EQ(collider->Size(), (Vector2{110, 100}));
}

} // namespace
