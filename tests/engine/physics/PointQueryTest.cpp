#include "SceneFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace {

using engine::BoxCollider2D;
using engine::SceneObject;

class PointQueryTest : public fixtures::SceneFixture {
protected:
    SceneObject& Box(const std::string& name, SceneObject* parent, engine::Vector2 at = {}) {
        SceneObject& o = scene->CreateObject(name, parent);
        o.SetLocalPosition(engine::Vector3(at));
        o.AddComponent<BoxCollider2D>().size = {100, 100};
        return o;
    }
    std::string Hit(engine::Vector2 point) {
        BoxCollider2D* c = engine::PointQuery(*scene, point);
        return c ? c->Object().Name() : "none";
    }
};

TEST_F(PointQueryTest, TopMostByLayerThenOrderThenLaterInHierarchy) {
    scene->sortingLayers = engine::SortingLayers({"Background", "WorkItem", "Default"}, "Default");
    SceneObject& canvas = scene->CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>().sortingLayer = "Background";
    Box("floor", &canvas); // on the canvas: Background
    Box("panel", &canvas); // later in hierarchy: wins among equals
    SceneObject& item = Box("item", &canvas, {30, 0});
    auto& sprite = item.AddComponent<engine::SpriteRenderer>();
    sprite.sortingLayer = "WorkItem";
    SceneObject& lifted = Box("lifted", nullptr, {-30, 0});
    auto& liftedSprite = lifted.AddComponent<engine::SpriteRenderer>();
    liftedSprite.sortingLayer = "WorkItem";
    liftedSprite.sortingOrder = 5;
    scene->Load();

    EXPECT_EQ(Hit({0, 0}), "lifted"); // WorkItem 5 beats WorkItem 0 and Background
    EXPECT_EQ(Hit({60, 0}), "item");  // outside "lifted"
    EXPECT_EQ(Hit({-75, 45}), "lifted");
    EXPECT_EQ(Hit({-45, -45}), "lifted");
    EXPECT_EQ(Hit({300, 0}), "none");

    lifted.GetComponent<BoxCollider2D>()->SetEnabled(false);
    item.SetActive(false);
    EXPECT_EQ(Hit({0, 0}), "panel") << "disabled and inactive colliders are never hit";
    liftedSprite.sortingOrder = 0;
    lifted.GetComponent<BoxCollider2D>()->SetEnabled(true);
    sprite.sortingOrder = 0;
    EXPECT_EQ(Hit({-30, 0}), "lifted") << "WorkItem above Background";
}

TEST_F(PointQueryTest, SeesEveryChangeToTheHierarchySinceTheLastQuery) {
    SceneObject& first = Box("first", nullptr);
    SceneObject& second = Box("second", nullptr);
    scene->Load();
    EXPECT_EQ(Hit({0, 0}), "second");
    second.SetSiblingIndex(0);
    EXPECT_EQ(Hit({0, 0}), "first") << "now later in hierarchy order";
    second.SetParent(&first);
    EXPECT_EQ(Hit({0, 0}), "second") << "a child comes after its parent";
    SceneObject& third = Box("third", nullptr, {20, 0});
    EXPECT_EQ(Hit({0, 0}), "third") << "made after the last query";
    scene->Destroy(&third);
    scene->RunFrame(1 / 60.0f);
    EXPECT_EQ(Hit({0, 0}), "second") << "destroyed";
    first.SetActive(false);
    EXPECT_EQ(Hit({0, 0}), "none") << "an inactive parent hides its child's collider";
}

TEST_F(PointQueryTest, CollidersScaleWithTheirObjects) {
    SceneObject& parent = scene->CreateObject("parent");
    parent.SetLocalScale({2, 2, 1});
    Box("child", &parent, {50, 0}); // world centre 100, half size 100
    scene->Load();
    EXPECT_EQ(Hit({195, 0}), "child");
    EXPECT_EQ(Hit({205, 0}), "none");
}

TEST_F(PointQueryTest, ScreenPointsGoThroughTheCamera) {
    Box("centre", nullptr);
    scene->camera.SetScreen(360, 640); // half the reference size: 0.5 px per unit
    scene->Load();
    auto hit = [this](engine::Vector2 screen) {
        BoxCollider2D* c = engine::PointQueryScreen(*scene, screen);
        return c ? c->Object().Name() : "none";
    };
    EXPECT_EQ(hit({180, 320}), "centre");
    EXPECT_EQ(hit({180 + 24, 320 - 24}), "centre") << "48 units right and up";
    EXPECT_EQ(hit({180 + 26, 320}), "none") << "52 units right";
}

} // namespace
