/*
 * Checks which collider a point query returns: the top-most by sorting layer, then sorting order,
 * then place in the hierarchy, with disabled and inactive ones passed over. Tests build square
 * boxes in a fixture scene and ask for the name found at a point. Between queries they move,
 * reparent, switch off or destroy objects, so an answer resting on an earlier state fails. The
 * last test asks from screen pixels through the camera.
 */
#include "SceneFixture.h"

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr engine::LayerName kBackground{"Background"}, kWorkItem{"WorkItem"}, kDefault{"Default"};

using engine::BoxCollider2D;
using engine::SceneObject;

class PointQueryTest : public fixtures::SceneFixture {
protected:
    // The box reaches 50 units each way from the object's position, so one at x = 30 spans -20 to
    // 80; the points queried below rely on these edges.
    SceneObject& Box(const std::string& name, SceneObject* parent, engine::Vector2 at = {}) {
        SceneObject& o = scene->CreateObject(name, parent);
        o.SetLocalPosition(engine::Vector3(at));
        o.AddComponent<BoxCollider2D>().SetSize({100, 100});
        return o;
    }
    // A miss comes back as null and turns into "none", so no box may take that name.
    std::string Hit(engine::Vector2 point) {
        BoxCollider2D* c = engine::PointQuery(*scene, point);
        return c ? c->Object().Name() : "none";
    }
};

TEST_F(PointQueryTest, TopMostByLayerThenOrderThenLaterInHierarchy) {
    scene->sortingLayers = engine::SortingLayers({kBackground, kWorkItem, kDefault}, kDefault);
    SceneObject& canvas = scene->CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>().sortingLayer = kBackground;
    Box("floor", &canvas); // on the canvas: Background
    Box("panel", &canvas); // later in hierarchy: wins among equals
    SceneObject& item = Box("item", &canvas, {30, 0});
    auto& sprite = item.AddComponent<engine::SpriteRenderer>();
    sprite.sortingLayer = kWorkItem;
    SceneObject& lifted = Box("lifted", nullptr, {-30, 0});
    auto& liftedSprite = lifted.AddComponent<engine::SpriteRenderer>();
    liftedSprite.sortingLayer = kWorkItem;
    liftedSprite.sortingOrder = 5;
    scene->Load();

    EXPECT_EQ(Hit({0, 0}), "lifted"); // WorkItem 5 beats WorkItem 0 and Background
    EXPECT_EQ(Hit({60, 0}), "item");  // outside "lifted"
    // "lifted" spans x from -80 to 20, so this point lies beyond the canvas boxes' edge at -50,
    // while the next one lies inside them too and is decided by layer.
    EXPECT_EQ(Hit({-75, 45}), "lifted");
    EXPECT_EQ(Hit({-45, -45}), "lifted");
    EXPECT_EQ(Hit({300, 0}), "none");

    lifted.GetComponent<BoxCollider2D>()->SetEnabled(false);
    item.SetActive(false);
    // Only "floor" and "panel" are left at this point, equal in layer and order, so the later
    // sibling wins.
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
    // Spans -30 to 70, so it still covers the origin.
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
    // The right edge is at 100 + 100 = 200, and the two points fall 5 units either side of it.
    EXPECT_EQ(Hit({195, 0}), "child");
    EXPECT_EQ(Hit({205, 0}), "none");
}

// A box is kept between queries: every way its object, or one above it, can move must be seen.
TEST_F(PointQueryTest, ABoxFollowsEveryMoveOfItsObjectAndThoseAboveIt) {
    struct Tree {
        SceneObject &frame, &holder, &box, &elsewhere;
    };
    // The change is applied to a tree that has already answered one query. A zero centre marks the
    // scale row, which leaves the box in place and is checked by its size instead.
    struct Case {
        const char* move;
        std::function<void(Tree&)> apply;
        engine::Vector2 centre; // the box's centre afterwards, from the frame's centre
    };
    const Case cases[] = {
        {"its own position",
         [](Tree& t) {
             t.box.SetLocalPosition({150, 0, 0});
         },
         {150, 0}},
        {"its parent's position",
         [](Tree& t) {
             t.holder.SetLocalPosition({0, 150, 0});
         },
         {0, 150}},
        {"its parent's anchored position",
         [](Tree& t) {
             // The holder hangs from the frame's right edge at x = 150, so it lands at 150 - 300 =
             // -150.
             t.holder.SetAnchoredPosition({-300, 0});
         },
         {-150, 0}},
        {"its parent's rectangle, changed in place",
         [](Tree& t) {
             t.holder.Rect().anchoredPosition = {-150, -150};
         },
         {0, -150}},
        {"its parent's rectangle, replaced",
         [](Tree& t) {
             // The copy keeps the anchors and size; with an anchored x of 0 the holder sits on the
             // right edge itself, at 150.
             engine::RectTransform rect = *t.holder.RectOrNull();
             rect.anchoredPosition = {0, 150};
             t.holder.SetRect(rect);
         },
         {150, 150}},
        {"the top's size, which its anchors follow",
         [](Tree& t) { t.frame.Rect().sizeDelta.x += 300; },
         {150, 0}},
        {"the top's scale",
         [](Tree& t) {
             t.frame.SetLocalScale({2, 2, 1});
         },
         {0, 0}},
        {"its parent's turn",
         [](Tree& t) {
             // Moving the box off the holder's centre gives the turn something to swing. WorldBox
             // then brings the kept box up to date, so the rotation is the only change left to
             // notice; 180 degrees take x = 100 to -100.
             t.box.SetLocalPosition({100, 0, 0});
             (void)t.box.GetComponent<BoxCollider2D>()->WorldBox();
             t.holder.SetLocalRotation(180);
         },
         {-100, 0}},
        {"a new parent", [](Tree& t) { t.box.SetParent(&t.elsewhere, false); }, {0, 250}},
        {"its own offset",
         [](Tree& t) {
             t.box.GetComponent<BoxCollider2D>()->SetOffset({0, 150});
         },
         {0, 150}},
    };
    scene->Load();
    float x = 0;
    for (const Case& c : cases) {
        x += 2000; // each case far from the others
        SceneObject& frame = scene->CreateObject(std::string("frame ") + c.move);
        frame.SetLocalPosition({x, 0, 0});
        frame.EnsureRect().sizeDelta = {300, 300};
        SceneObject& holder = scene->CreateObject("holder", &frame);
        holder.EnsureRect().sizeDelta = {0, 0};
        // Both anchors at one point make the holder follow that edge: widening the frame by 300
        // moves the edge from 150 to 300, and the holder from 0 to 150.
        holder.Rect().anchorMin = holder.Rect().anchorMax = {1, 0.5f}; // the frame's right edge
        holder.Rect().anchoredPosition = {-150, 0};                    // back to its centre
        SceneObject& box = Box("box", &holder);
        box.GetComponent<BoxCollider2D>()->SetSize({20, 20});
        SceneObject& elsewhere = scene->CreateObject("elsewhere", &frame);
        elsewhere.SetLocalPosition({0, 250, 0});
        Tree tree{frame, holder, box, elsewhere};
        // This query also has the box worked out before the change; without it a stale box could
        // go unnoticed.
        ASSERT_EQ(Hit({x, 0}), "box") << c.move;
        c.apply(tree);
        EXPECT_EQ(Hit({x + c.centre.x, c.centre.y}), "box") << c.move;
        if (c.centre == engine::Vector2{}) {
            EXPECT_EQ(Hit({x + 15, 0}), "box") << c.move; // scaled twice: half width 20, not 10
        } else {
            // The smallest move in the table is 100 units and the box reaches only 10 from its
            // centre, so the old place must be empty.
            EXPECT_EQ(Hit({x, 0}), "none") << c.move;
        }
        // Takes this case's box out of the queries that follow.
        frame.SetActive(false);
    }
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
    // Screen y grows downwards, so subtracting 24 px goes up; 48 units are just inside the box's
    // reach of 50.
    EXPECT_EQ(hit({180 + 24, 320 - 24}), "centre") << "48 units right and up";
    EXPECT_EQ(hit({180 + 26, 320}), "none") << "52 units right";
}

} // namespace
