/*
 * Drives the workplace's pointer input through whole gestures (press, move, release, cancel,
 * second finger, pause) and checks what each leaves behind: work objects, sounded cues, merge
 * requests, highlights and drag state. Gestures come from the base fixture's helpers, such as
 * Down, MoveTo, Up and Tap, and results are read back from the scene and the input object.
 * Table-driven tests run their cases in one scene, so each case first destroys the previous case's
 * work objects and lets enough frames pass that its taps cannot pair with new ones. Frame counts
 * stand for time: the hold test treats 58 frames as short of a second and 62 as past it, which
 * fits a frame of about 1/60 s.
 */
#include "WorkplaceFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArbiter.h"
#include "game/Layer.h"
#include "game/workplace/MouseData.h"

#include <cmath>

namespace {

using engine::Vector2;
using Cues = std::vector<std::string>;

class UserInterfaceTest : public fixtures::WorkplaceFixture {
protected:
    void SetUp() override {
        WorkplaceFixture::SetUp();
        Start();
        // The items and the dropped object are copied out while the event runs, because both merge
        // fields are empty again once the release is over, as ReleaseOutcomes checks.
        input->MergeOperation.Subscribe([this](game::UserInterface& source) {
            mergeRequests.push_back({ItemOf(source.merge1Object.Get()),
                                     ItemOf(source.merge2Object.Get()), source.merge1Object.Get()});
        });
    }

    // A snapshot of one request. The pointers own nothing, so droppedObject may be followed only
    // while that object is still in the scene.
    struct MergeRequest {
        const game::Item* dropped;
        const game::Item* target;
        engine::SceneObject* droppedObject;
    };
    std::vector<MergeRequest> mergeRequests;
};

// Every outcome of a release, from a list cell and from the work area.
TEST_F(UserInterfaceTest, ReleaseOutcomes) {
    // The two objects lie 400 units apart on x = 0, and emptyArea is clear of both, so each press
    // or drop point meets at most one of them.
    const Vector2 target{0, 200}, source{0, -200}, emptyArea{-60, -450};
    enum class From { Cell, WorkObject, Nothing };
    enum class Drop { WorkArea, Cell, Panel, WorkObject, Nothing, Tap };
    // One gesture and its full expected result. An object from a cell adds to the two already
    // placed, so 3 means a new one was made; a work object moves itself, so 1 means it was thrown
    // away.
    const struct Case {
        const char* name;
        From from;
        Drop drop;
        int objectsAfter; // the target and the source were there before
        bool sourceDestroyed;
        bool mergeAsked;
        Cues cues;
    } cases[] = {
        {"cell to work area",
         From::Cell,
         Drop::WorkArea,
         3,
         false,
         false,
         {"DragStartSound", "DragEndSound"}},
        {"cell to cell", From::Cell, Drop::Cell, 2, false, false, {"DragStartSound"}},
        {"cell to panel", From::Cell, Drop::Panel, 2, false, false, {"DragStartSound"}},
        {"cell to work object", From::Cell, Drop::WorkObject, 3, false, true, {"DragStartSound"}},
        {"cell to nothing",
         From::Cell,
         Drop::Nothing,
         2,
         false,
         false,
         {"DragStartSound", "DragFailSound"}},
        {"cell tapped", From::Cell, Drop::Tap, 2, false, false, {"DragStartSound"}},
        {"object to work area",
         From::WorkObject,
         Drop::WorkArea,
         2,
         false,
         false,
         {"DragStartSound", "DragEndSound"}},
        {"object to cell",
         From::WorkObject,
         Drop::Cell,
         1,
         true,
         false,
         {"DragStartSound", "DragFailSound"}},
        {"object to panel",
         From::WorkObject,
         Drop::Panel,
         1,
         true,
         false,
         {"DragStartSound", "DragFailSound"}},
        {"object to work object",
         From::WorkObject,
         Drop::WorkObject,
         2,
         false,
         true,
         {"DragStartSound"}},
        {"object to nothing",
         From::WorkObject,
         Drop::Nothing,
         1,
         true,
         false,
         {"DragStartSound", "DragFailSound"}},
        {"object tapped",
         From::WorkObject,
         Drop::Tap,
         2,
         false,
         false,
         {"DragStartSound", "DragEndSound"}},
        {"swipe from empty area over an object",
         From::Nothing,
         Drop::WorkObject,
         2,
         false,
         false,
         {}},
    };
    for (const Case& c : cases) {
        // Names the case in failure messages, since all rows share the same assertions.
        SCOPED_TRACE(c.name);
        for (engine::SceneObject* o : WorkObjects())
            scene->Destroy(o);
        Frames(40); // past the double-tap window
        // Three different items are in play: Element(0) in the pressed cell, Element(1) as the
        // source and Element(2) as the target. A mix-up of the objects therefore shows in the item
        // pointers checked below.
        engine::SceneObject& targetObject = Place(Element(2), target);
        engine::SceneObject& sourceObject = Place(Element(1), source);
        Frames(1);
        // Cleared after the placing, so that only the gesture's own cues and requests are counted.
        cues.clear();
        mergeRequests.clear();

        const Vector2 from = c.from == From::Cell         ? CellPoint(0)
                             : c.from == From::WorkObject ? source
                                                          : emptyArea;
        // A tap ends where it began, so its drop point is simply the start point. A drop on a cell
        // uses cell 2, not the pressed cell 0, to make it a real drag between cells.
        const Vector2 to = c.drop == Drop::WorkArea     ? Vector2{40, -350}
                           : c.drop == Drop::Cell       ? CellPoint(2)
                           : c.drop == Drop::Panel      ? Vector2{kPanelX, -300}
                           : c.drop == Drop::WorkObject ? target
                           : c.drop == Drop::Nothing    ? kNowhere
                                                        : from;
        // Read before the gesture because a released work object is expected to take exactly this
        // value as its new sorting order.
        const int orderBefore = input->orderCount;
        if (c.drop == Drop::Tap)
            Tap(from);
        else
            Drag(from, to);
        Frames(1);

        // A merge request alone removes nothing: cell to work object leaves 3 objects, and object
        // to work object leaves both.
        EXPECT_EQ(static_cast<int>(WorkObjects().size()), c.objectsAfter);
        EXPECT_EQ(cues, c.cues);
        EXPECT_EQ(ObjectsNamed("TempItem"), 0u) << "the drag picture outlives its touch";
        // Every trace of the touch must be gone whatever the outcome, or the next press would
        // start from stale drag state.
        EXPECT_FALSE(game::MouseData::tempItemBeingDragged);
        EXPECT_FALSE(input->draggedObject);
        EXPECT_FALSE(input->isDrag || input->isDragFromList || input->isDragFromWork);
        EXPECT_FALSE(input->merge1Object || input->merge2Object);
        for (engine::SceneObject* o : WorkObjects())
            EXPECT_FALSE(Highlighted(o));

        const auto objects = WorkObjects();
        // The source may have been destroyed, so only its address is compared here. The checks
        // that look inside it further down wait for sourceAlive.
        const bool sourceAlive =
            std::find(objects.begin(), objects.end(), &sourceObject) != objects.end();
        EXPECT_EQ(sourceAlive, !c.sourceDestroyed);
        // The target survives every outcome, including the ones that ask for a merge.
        EXPECT_NE(std::find(objects.begin(), objects.end(), &targetObject), objects.end());

        // A fatal check, because the lines below index the first request. It also rules out a
        // second request from a single release.
        ASSERT_EQ(mergeRequests.size(), c.mergeAsked ? 1u : 0u);
        if (c.mergeAsked) {
            // The dropped object is on the work area, restored or new, when merging is asked.
            EXPECT_EQ(mergeRequests[0].dropped, c.from == From::Cell ? &Element(0) : &Element(1));
            EXPECT_EQ(mergeRequests[0].target, &Element(2));
            EXPECT_EQ(mergeRequests[0].droppedObject->Parent(), workArea);
        }
        // Covers the work object that was dropped on the area, dropped on another object or merely
        // tapped; in each case it must be back to its resting look.
        if (c.from == From::WorkObject && sourceAlive) {
            Frames(15); // the scale settles back
            // Restored on top of everything placed before.
            EXPECT_EQ(RendererOf(&sourceObject).sortingLayer, game::Layer::WorkItem);
            // A press had lifted the object to another layer with order 10, so this shows that the
            // release gave it a fresh number from the counter.
            EXPECT_EQ(RendererOf(&sourceObject).sortingOrder, orderBefore);
            EXPECT_TRUE(sourceObject.GetComponent<engine::BoxCollider2D>()->Enabled());
            EXPECT_NEAR(sourceObject.LocalScale().x, 1, 1e-4);
        }
        // Holds for a drop on the empty area and for one on a work object. In the second case the
        // new object lies exactly on the target, at {0, 200}.
        if (c.from == From::Cell && c.objectsAfter == 3) {
            // The newest object is expected last, after the target and the source placed at the
            // start of the case.
            engine::SceneObject* made = WorkObjects().back();
            EXPECT_EQ(ItemOf(made), &Element(0));
            EXPECT_EQ(made->Name(), "Oxygen");
            EXPECT_NEAR(made->WorldPosition().x, to.x, 0.01);
            EXPECT_NEAR(made->WorldPosition().y, to.y, 0.01);
            EXPECT_EQ(RendererOf(made).sortingLayer, game::Layer::WorkItem);
        }
    }
}

// Follows a single drag step by step: the lift on the press, then the highlight passing from one
// object to the next and going out over empty ground.
TEST_F(UserInterfaceTest, DraggingLiftsTheObjectAndHighlightsWhatLiesUnder) {
    engine::SceneObject& target = Place(Element(2), {0, 200});
    engine::SceneObject& other = Place(Element(0), {0, 0});
    engine::SceneObject& dragged = Place(Element(1), {0, -300});
    Frames(1);
    Down({0, -300});
    // Checked with no extra frames in between: layer and order change on the press itself, while
    // the scale takes time.
    EXPECT_EQ(RendererOf(&dragged).sortingLayer, game::Layer::Default);
    EXPECT_EQ(RendererOf(&dragged).sortingOrder, 10);
    // Ten frames at about 1/60 s are some 0.17 s, just past the end of the lift.
    Frames(10); // the lift takes 0.15 s
    EXPECT_NEAR(dragged.LocalScale().x, 1.05, 1e-4);
    EXPECT_NEAR(dragged.LocalScale().y, 1.05, 1e-4);
    MoveTo({0, 200});
    EXPECT_TRUE(Highlighted(&target));
    // With its collider off, the dragged object cannot be hit by a collider lookup at the finger,
    // which would otherwise meet it before the target beneath.
    EXPECT_FALSE(dragged.GetComponent<engine::BoxCollider2D>()->Enabled());
    EXPECT_NEAR(dragged.WorldPosition().y, 200, 0.01);
    MoveTo({0, 0});
    // At most one object is lit: reaching the next one must put out the last.
    EXPECT_FALSE(Highlighted(&target));
    EXPECT_TRUE(Highlighted(&other));
    // Empty ground, so the highlight has to go out without another object taking it over.
    MoveTo({-60, -450});
    EXPECT_FALSE(Highlighted(&other));
    Up();
}

TEST_F(UserInterfaceTest, ATouchOnACellHoldsTheListsStill) {
    engine::SceneObject& viewObject = scene->CreateObject("View", canvas);
    auto& view = viewObject.AddComponent<engine::ScrollView>();
    input->elementScrollRect = &view;
    // The list is set gliding first, so that the zero velocity below proves the press stopped it.
    view.SetVelocity({0, 500});
    Down(CellPoint(0));
    EXPECT_EQ(scene->touches.Owner(), engine::TouchArbiter::Claimant::WorkArea)
        << "the UI drags no list with the finger";
    EXPECT_EQ(view.Velocity().y, 0);
    EXPECT_EQ(ObjectsNamed("TempItem"), 1u);
    // Leaves the cell for the work area. The picture made on the press must follow the finger,
    // with no second one created.
    MoveTo({0, -100});
    EXPECT_EQ(ObjectsNamed("TempItem"), 1u);
    EXPECT_FALSE(view.IsDragging());
    Up();
}

// The drag picture shows under the finger from the press on, not at the screen's centre.
TEST_F(UserInterfaceTest, TheDragPictureStartsUnderTheFinger) {
    Down(CellPoint(1));
    engine::SceneObject* picture = game::MouseData::tempItemBeingDragged.Get();
    // The handle is followed below, so an empty one has to end the test here.
    ASSERT_TRUE(picture);
    EXPECT_NEAR(picture->WorldPosition().x, CellPoint(1).x, 0.01);
    EXPECT_NEAR(picture->WorldPosition().y, CellPoint(1).y, 0.01);
    Up();
}

// A touch the system cancels (a lost focus, a dialog, a device reset) drops nothing: a lifted
// work object lies again as it did, with its layer, order, scale and collider; no merge is
// asked for, nothing is placed, the drag picture and the highlight go, the lists scroll again
// and no cue but the start's sounds. The next touch then works as usual.
TEST_F(UserInterfaceTest, ACancelledTouchPutsEverythingBack) {
    engine::SceneObject& viewObject = scene->CreateObject("View", canvas);
    auto& view = viewObject.AddComponent<engine::ScrollView>();
    input->elementScrollRect = &view;
    const Vector2 targetAt{0, 200}, sourceAt{0, -200};
    const struct Case {
        const char* name;
        bool fromCell;
        // When false, the touch is cancelled where it was pressed and the next field is not used,
        // which is why the held cell can leave it empty.
        bool moves;
        Vector2 over; // where the finger is when the touch is cancelled
    } cases[] = {
        {"a work object held still", false, false, sourceAt},
        {"a work object dragged over another", false, true, targetAt},
        {"a work object dragged over the list", false, true, {kCellX, 0}},
        {"a work object dragged off every target", false, true, kNowhere},
        {"a cell held still", true, false, {}},
        {"a cell dragged over a work object", true, true, targetAt},
        {"a cell dragged over the work area", true, true, {40, -350}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (engine::SceneObject* o : WorkObjects())
            scene->Destroy(o);
        Frames(40);
        engine::SceneObject& target = Place(Element(2), targetAt);
        engine::SceneObject& source = Place(Element(1), sourceAt);
        // Lets the placed objects come to rest, so that the scale and order saved next are their
        // resting values.
        Frames(30);
        const int order = RendererOf(&source).sortingOrder;
        // A cancel must not use up a number. A normal release does, giving the object this value
        // as its new order.
        const int nextOrder = input->orderCount;
        // Compared later for exact equality, so the cancel has to put back the very same scale,
        // not one that is merely close.
        const engine::Vector3 scale = source.LocalScale();
        cues.clear();
        mergeRequests.clear();

        Down(c.fromCell ? CellPoint(0) : sourceAt);
        if (c.moves) MoveTo(c.over);
        // Far shorter than the 0.15 s lift, so for an object held still the cancel arrives while
        // its scale is still changing.
        Frames(3);
        Cancel();

        // Fatal, since the checks that follow look inside the source, which a release off every
        // target would have destroyed.
        ASSERT_EQ(WorkObjects().size(), 2u) << "nothing placed, nothing thrown away";
        EXPECT_TRUE(mergeRequests.empty());
        EXPECT_NEAR(source.WorldPosition().x, sourceAt.x, 0.01);
        EXPECT_NEAR(source.WorldPosition().y, sourceAt.y, 0.01);
        EXPECT_EQ(RendererOf(&source).sortingLayer, game::Layer::WorkItem);
        EXPECT_EQ(RendererOf(&source).sortingOrder, order);
        EXPECT_EQ(input->orderCount, nextOrder);
        EXPECT_EQ(source.LocalScale(), scale);
        EXPECT_TRUE(source.GetComponent<engine::BoxCollider2D>()->Enabled());
        EXPECT_FALSE(Highlighted(&target));
        EXPECT_EQ(ObjectsNamed("TempItem"), 0u);
        EXPECT_TRUE(view.Enabled()) << "the lists scroll again";
        EXPECT_FALSE(input->draggedObject || input->isDrag || input->isDragFromList ||
                     input->isDragFromWork);
        // Time enough for a leftover tween or a queued cue to show itself, if the cancel had left
        // one running.
        Frames(30);
        EXPECT_EQ(cues, (Cues{"DragStartSound"}));
        EXPECT_EQ(source.LocalScale(), scale) << "no scale tween comes back later";

        // The next touch is a fresh one: a tap is no double tap with the cancelled one.
        Tap(sourceAt);
        Frames(30);
        // Had the cancelled touch counted as a first tap, this one would have completed a double
        // tap and left 3 objects.
        EXPECT_EQ(WorkObjects().size(), 2u);
        EXPECT_EQ(RendererOf(&source).sortingLayer, game::Layer::WorkItem);
        EXPECT_TRUE(source.GetComponent<engine::BoxCollider2D>()->Enabled());
        // The list was not cleared after the cancel: the first start cue belongs to the cancelled
        // touch, and the other two to the tap.
        EXPECT_EQ(cues, (Cues{"DragStartSound", "DragStartSound", "DragEndSound"}));
    }
}

// A finger that begins on a cell is judged by its first 6 units of movement: mainly along the
// list, it scrolls the list and lets the item be; otherwise (a tie included) it pulls the item
// out towards the work area as before.
TEST_F(UserInterfaceTest, TheFirstMovementDecidesBetweenScrollingAndPullingOut) {
    auto& view = list->AddComponent<engine::ScrollView>();
    input->elementScrollRect = &view;
    // The larger axis decides. {4, 5} is about 6.4 units long and more vertical, so it scrolls;
    // {5, 4} has the same length but is more horizontal, so it pulls; {5, 5} is the tie, which
    // also pulls.
    const struct {
        Vector2 first; // the first movement, in canvas units (y up)
        bool scrolls;
    } cases[] = {
        {{0, 8}, true},   {{0, -8}, true}, {{4, 5}, true},  {{8, 0}, false},
        {{-8, 0}, false}, {{5, 5}, false}, {{5, 4}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first.x) + ", " + std::to_string(c.first.y));
        for (engine::SceneObject* o : WorkObjects())
            scene->Destroy(o);
        Frames(40);
        cues.clear();
        Down(CellPoint(1));
        MoveTo(CellPoint(1) + c.first, 1);
        // The press itself already showed a picture, so a scroll has to take it away again, while
        // a pull keeps it.
        EXPECT_EQ(ObjectsNamed("TempItem"), c.scrolls ? 0u : 1u) << "a swipe shows no picture";
        // A pull goes on to the work area; a swipe stays in the list's column.
        MoveTo(c.scrolls ? CellPoint(1) + Vector2{0, -150} : Vector2{40, -350});
        Up();
        EXPECT_EQ(WorkObjects().size(), c.scrolls ? 0u : 1u);
        // A swipe sounds no end or fail cue, as nothing was dropped.
        const Cues expected =
            c.scrolls ? Cues{"DragStartSound"} : Cues{"DragStartSound", "DragEndSound"};
        EXPECT_EQ(cues, expected);
    }
    // A swipe that then leaves the list's column pulls the item out after all.
    for (engine::SceneObject* o : WorkObjects())
        scene->Destroy(o);
    Frames(40);
    cues.clear();
    Down(CellPoint(1));
    // Eight units straight up settle the touch as a scroll, and the picture goes.
    MoveTo(CellPoint(1) + Vector2{0, 8}, 1);
    EXPECT_EQ(ObjectsNamed("TempItem"), 0u);
    // Out of the column, the same touch turns back into a pull and its picture returns. The cues
    // below show that the start sound is not played again.
    MoveTo({40, -350});
    EXPECT_EQ(ObjectsNamed("TempItem"), 1u);
    Up();
    EXPECT_EQ(WorkObjects().size(), 1u);
    EXPECT_EQ(cues, (Cues{"DragStartSound", "DragEndSound"}));
    Frames(40);
    // Below 6 units nothing is decided yet: the picture follows, the list holds still.
    Down(CellPoint(1));
    // Five units straight up would count as a scroll by direction, but are too short to be judged.
    MoveTo(CellPoint(1) + Vector2{0, 5}, 1);
    EXPECT_EQ(ObjectsNamed("TempItem"), 1u);
    EXPECT_FALSE(view.IsDragging());
    // Distance counts from the press, not from the last movement: this step adds only 4 units, yet
    // the total of 9 passes the limit of 6.
    MoveTo(CellPoint(1) + Vector2{0, 9}, 1);
    EXPECT_EQ(ObjectsNamed("TempItem"), 0u) << "decided once past 6 units";
    Up();
}

// Two taps on one object duplicate it only if nothing disturbs the time between them; each case
// puts a different disturbance there.
TEST_F(UserInterfaceTest, DoubleTapWindow) {
    const Vector2 at{0, 0};
    enum class Between { Nothing, Wait, Movement, TouchOnNothing, Lock };
    const struct Case {
        const char* name;
        Between between;
        bool duplicated;
    } cases[] = {
        {"two quick taps", Between::Nothing, true},
        {"a second tap after the window", Between::Wait, false},
        {"movement clears the window", Between::Movement, false},
        {"a touch on nothing clears the window", Between::TouchOnNothing, false},
        {"no tap counts while locked", Between::Lock, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (engine::SceneObject* o : WorkObjects())
            scene->Destroy(o);
        Frames(40);
        engine::SceneObject& source = Place(Element(1), at);
        Frames(1);
        cues.clear();

        // Here the first touch is itself the disturbance: it drags the object 5 units up instead
        // of tapping it. The second tap below therefore aims at {0, 5}, where the object now lies.
        if (c.between == Between::Movement) {
            Down(at);
            MoveTo({0, 5}, 1);
            Up();
        } else {
            Tap(at);
        }
        switch (c.between) {
        case Between::Nothing:
        case Between::Movement: break;
        case Between::Wait: Frames(30); break;
        // This tap hits no object, but must still make the tap after it count as a first one.
        case Between::TouchOnNothing: Tap(kNowhere); break;
        // Locked only after the first tap, so the window is already open when the ignored tap
        // comes.
        case Between::Lock: input->playerControls = false; break;
        }
        // Taken just before the second tap, to show in the locked case that neither value moves.
        const int taps = input->tapCount;
        const float timer = input->doubleTapTimer;
        Tap(c.between == Between::Movement ? Vector2{0, 5} : at);
        Frames(1);

        const auto objects = WorkObjects();
        ASSERT_EQ(objects.size(), c.duplicated ? 2u : 1u);
        if (c.duplicated) {
            // The copy is found by ruling out the source, without relying on the order of the
            // list.
            engine::SceneObject* copy = objects[0] == &source ? objects[1] : objects[0];
            EXPECT_EQ(ItemOf(copy), &Element(1));
            EXPECT_NEAR(copy->LocalPosition().x, at.x + 64, 0.01);
            EXPECT_NEAR(copy->LocalPosition().y, at.y + 120, 0.01);
            // Only the first release sounds its end cue.
            EXPECT_EQ(cues, (Cues{"DragStartSound", "DragEndSound", "DragStartSound"}));
        }
        if (c.between == Between::Lock) {
            EXPECT_EQ(input->tapCount, taps) << "a locked window stays as it was";
            EXPECT_EQ(input->doubleTapTimer, timer);
            // The input object is shared by all cases, so the lock must not outlast this one.
            input->playerControls = true;
        }
    }
}

TEST_F(UserInterfaceTest, DoubleTapOnACellPlacesNearTheCentre) {
    for (int round = 0; round < 5; ++round) {
        Tap(CellPoint(1));
        Tap(CellPoint(1));
        // Keeps the rounds apart; otherwise the first tap of one round could pair with the last of
        // the round before.
        Frames(40);
    }
    const auto objects = WorkObjects();
    // One object per pair of taps: the first tap alone places nothing.
    ASSERT_EQ(objects.size(), 5u);
    for (engine::SceneObject* o : objects) {
        EXPECT_EQ(ItemOf(o), &Element(1));
        const engine::Vector3 p = o->LocalPosition();
        // The spot may differ from round to round, so a range is checked: x within 30 of the
        // centre and a whole number, y from -20 to 40.
        EXPECT_LE(std::abs(p.x), 30);
        EXPECT_GE(p.y, -20);
        EXPECT_LE(p.y, 40);
        EXPECT_EQ(p.x, std::round(p.x));
    }
}

// Left of x = 120 a duplicate goes right, from it left; below y = 625 it goes well up, from it
// one offset down.
TEST_F(UserInterfaceTest, DuplicatePlacement) {
    // The x offset is 64 either way, and y moves 120 up or 40 down. So 119.9 gives 183.9 but 120
    // gives 56, and 624.9 gives 744.9 but 625 gives 585. The last row crosses both limits at once.
    const struct {
        Vector2 source;
        Vector2 copy;
    } cases[] = {
        {{119.9f, 0}, {183.9f, 120}}, {{120, 0}, {56, 120}},   {{0, 624.9f}, {64, 744.9f}},
        {{0, 625}, {64, 585}},        {{125, 630}, {61, 590}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.source.x) + ", " + std::to_string(c.source.y));
        for (engine::SceneObject* o : WorkObjects())
            scene->Destroy(o);
        Frames(40);
        engine::SceneObject& source = Place(Element(0), c.source);
        Frames(1);
        Tap(c.source);
        // No frames are run between the taps, which keeps the second inside the double-tap window.
        Tap(c.source);
        const auto objects = WorkObjects();
        ASSERT_EQ(objects.size(), 2u);
        engine::SceneObject* copy = objects[0] == &source ? objects[1] : objects[0];
        EXPECT_NEAR(copy->LocalPosition().x, c.copy.x, 0.01);
        EXPECT_NEAR(copy->LocalPosition().y, c.copy.y, 0.01);
        EXPECT_EQ(RendererOf(copy).sortingLayer, game::Layer::WorkItem);
    }
}

TEST_F(UserInterfaceTest, HoldingStillOpensOnlyAMineralsDescription) {
    const struct {
        const char* name;
        bool onCell;
        // Off the list this only selects what to place: 0 gives Mineral(0), anything else
        // Element(0).
        size_t cell; // or the item to place
        bool opens;
    } cases[] = {
        {"an element cell", true, 0, false},
        {"an extra element cell", true, 3, false},
        {"a mineral cell", true, 4, true},
        {"a mineral on the work area", false, 0, true},
        {"an element on the work area", false, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that opened the description leaves it open, so both the panel and its flag are
        // reset before the next.
        description->SetActive(false);
        buttons->isEncyclopediaOpen = false;
        for (engine::SceneObject* o : WorkObjects())
            scene->Destroy(o);
        Frames(40);
        Vector2 at = c.onCell ? CellPoint(c.cell) : Vector2{0, 100};
        if (!c.onCell) Place(c.cell == 0 ? Mineral(0) : Element(0), at);
        Frames(1);

        Down(at);
        // Together with the 4 frames below this makes 62, so the two checks lie on either side of
        // a full second.
        Frames(58);
        EXPECT_FALSE(description->ActiveSelf()) << "opened before a full second";
        Frames(4);
        EXPECT_EQ(description->ActiveSelf(), c.opens);
        if (c.opens) {
            // One item serves both opening cases: cell 4 shows the same mineral that is placed on
            // the work area.
            EXPECT_EQ(descriptionPanel->item, &Mineral(0));
            EXPECT_TRUE(buttons->isEncyclopediaOpen);
            EXPECT_FALSE(input->draggedObject) << "the hold ends the touch";
            EXPECT_EQ(ObjectsNamed("TempItem"), 0u);
        }
        // The finger is still down even if the hold has ended the touch, so it is lifted before
        // the next case.
        Up();
    }
}

TEST_F(UserInterfaceTest, MovingResetsTheHold) {
    Down(CellPoint(4));
    Frames(40);
    // The two waits make 80 frames, more than a second, but neither reaches it alone. Three units
    // are enough to restart the hold, although they are too few to decide between scrolling and
    // pulling.
    MoveTo(CellPoint(4) + Vector2{0, 3}, 1);
    Frames(40);
    EXPECT_FALSE(description->ActiveSelf());
    Up();
}

TEST_F(UserInterfaceTest, ASecondFingerEndsTheTouch) {
    engine::SceneObject& dragged = Place(Element(1), {0, -300});
    Frames(1);
    Down({0, -300});
    MoveTo({30, -100});
    // Fed as a raw event for pointer 1 while the first finger stays down.
    scene->input.Feed({engine::PointerEvent::Kind::Down, 1, Screen({200, 0})});
    Frames(1);
    EXPECT_FALSE(input->draggedObject);
    EXPECT_EQ(RendererOf(&dragged).sortingLayer, game::Layer::WorkItem);
    // The object is dropped where the first finger had taken it, not returned to its start as
    // after a cancel.
    EXPECT_NEAR(dragged.WorldPosition().x, 30, 0.01);
    Up();
    // Both fingers are lifted, so that no pointer is left down.
    Up(1);
}

TEST_F(UserInterfaceTest, PausingWithAFingerDownReleasesIt) {
    Down(CellPoint(0));
    MoveTo({20, -50});
    scene->Pause(true);
    // Checked before another frame runs, so the pause itself must end the drag.
    EXPECT_FALSE(input->isDragFromList);
    Frames(1);
    const auto objects = WorkObjects();
    // Pausing counts as a release, not as a cancel: the item is placed on the work area.
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(ItemOf(objects[0]), &Element(0));
    EXPECT_EQ(ObjectsNamed("TempItem"), 0u);
    scene->Pause(false);
    Up();
}

TEST_F(UserInterfaceTest, QueuedCuesWaitForTheWholeLastClip) {
    engine::SceneObject& object = Place(Element(1), {0, 0});
    Frames(1);
    // A quick tap: the end cue starts one start-cue length after the start cue.
    Tap({0, 0});
    ASSERT_EQ(cues, (Cues{"DragStartSound", "DragEndSound"}));
    // Only the end cue had to wait; the start cue sounded at once and asked for no delay.
    ASSERT_EQ(delays.size(), 1u);
    EXPECT_DOUBLE_EQ(delays[0], 0.2);
    const auto& starts = audio.Starts();
    // The log may hold earlier starts, so the last two entries are read from the back. The size is
    // checked first because size() - 2 is unsigned and would wrap around on a shorter log.
    ASSERT_GE(starts.size(), 2u);
    EXPECT_EQ(starts[starts.size() - 2].clip, "dragStart");
    EXPECT_DOUBLE_EQ(starts[starts.size() - 2].delay, 0);
    EXPECT_EQ(starts.back().clip, "dragEnd");
    EXPECT_DOUBLE_EQ(starts.back().delay, 0.2);

    // An immediate cue cuts in; a drag cue asked for meanwhile waits its whole length.
    Frames(60);
    sfx->MergeFailSound();
    EXPECT_DOUBLE_EQ(audio.Starts().back().delay, 0);
    sfx->DragFailSound();
    // The wait is now 0.4 s, the length of the merge cue, where the tap above waited 0.2 s: it
    // depends on the clip that is sounding, not on the one that is queued.
    EXPECT_DOUBLE_EQ(audio.Starts().back().delay, 0.4);
    // Nothing sounding: at once.
    Frames(90);
    sfx->DragStartSound();
    EXPECT_DOUBLE_EQ(audio.Starts().back().delay, 0);
    (void)object;
}

} // namespace
