#include "engine/input/Input.h"
#include "game/lists/GameFixture.h"

#include "engine/core/Scene.h"
#include "engine/ui/ScrollView.h"
#include "game/shell/ButtonsControl.h"

namespace {

using engine::Vector2;

// The real scene's work area on screens of every supported shape and on letterboxed ones.
class WorkAreaTest : public fixtures::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Frames(100); // the opening screen may be touched away after 1.5 s
        Tap({360, 640});
        Frames(30);
        engine::SceneObject* skip =
            session->GetScene().Find("OverlayCanvas/Tutorial/Card/Page1/Skip");
        ASSERT_TRUE(skip);
        Tap(ScreenOf(skip->WorldRect().Center()));
        Frames(30);
    }

    Vector2 ScreenOf(Vector2 world) const {
        return session->GetScene().camera.WorldToScreen(world);
    }
    void Tap(Vector2 screen) {
        engine::Input& input = session->GetScene().input;
        input.Feed({engine::PointerEvent::Kind::Down, 0, screen});
        Frames(1);
        input.Feed({engine::PointerEvent::Kind::Up, 0, screen});
        Frames(1);
    }
    // A finger pressed at the first point, carried in short steps through the others and
    // lifted at the last.
    void Drag(const std::vector<Vector2>& points) {
        engine::Input& input = session->GetScene().input;
        input.Feed({engine::PointerEvent::Kind::Down, 0, points.front()});
        Frames(1);
        constexpr int kSteps = 20;
        for (size_t leg = 1; leg < points.size(); ++leg)
            for (int i = 1; i <= kSteps; ++i) {
                const float t = static_cast<float>(i) / kSteps;
                const Vector2 at = points[leg - 1] + (points[leg] - points[leg - 1]) * t;
                input.Feed({engine::PointerEvent::Kind::Move, 0, at});
                Frames(1);
            }
        input.Feed({engine::PointerEvent::Kind::Up, 0, points.back()});
        Frames(1);
    }
    std::vector<engine::SceneObject*> WorkObjects() const {
        std::vector<engine::SceneObject*> found;
        for (engine::SceneObject* child : World().workplace.workArea->Children())
            if (!child->IsDestroyPending()) found.push_back(child);
        return found;
    }
};

// A double tap on a work object anywhere on the free work area, its corners and edges and the
// thresholds of the duplicate rule included, puts the copy wholly inside that area.
TEST_F(WorkAreaTest, ACopyLandsWhollyInsideTheFreeAreaOnEveryScreen) {
    const game::Item& oxygen = Catalogue().elementDataBase.ItemList[0];
    const struct {
        int width, height;
    } screens[] = {{720, 1280}, {720, 1480}, {720, 1680}, {1080, 2520},
                   {1280, 720}, {600, 2000}, {1440, 2560}};
    for (const auto& size : screens) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        session->Resize(size.width, size.height);
        Frames(2);
        const engine::Rect area = World().workplace.workAreaFrame->WorldRect();
        const engine::SceneObject& frame = *World().workplace.workArea;
        std::vector<Vector2> points;
        for (float fx : {0.0f, 0.5f, 1.0f})
            for (float fy : {0.0f, 0.5f, 1.0f})
                points.push_back({area.x + 0.5f + fx * (area.width - 1),
                                  area.y + 0.5f + fy * (area.height - 1)});
        // Either side of the rule's thresholds, measured in the work area's own frame.
        for (Vector2 local :
             {Vector2{119.9f, 300}, Vector2{120, 300}, Vector2{100, 624.9f}, Vector2{100, 625}})
            points.push_back(frame.TransformPoint(engine::Vector3(local)).XY());

        for (const Vector2 point : points) {
            SCOPED_TRACE(std::to_string(point.x) + ", " + std::to_string(point.y));
            for (engine::SceneObject* o : WorkObjects())
                session->GetScene().Destroy(o);
            Frames(40);
            engine::SceneObject& source = Place(oxygen);
            source.SetWorldPosition(engine::Vector3(point));
            Frames(1);
            Tap(ScreenOf(point));
            Tap(ScreenOf(point));
            Frames(1);
            const auto objects = WorkObjects();
            ASSERT_EQ(objects.size(), 2u);
            const engine::Rect copy =
                (objects[0] == &source ? objects[1] : objects[0])->WorldRect();
            EXPECT_GE(copy.x, area.x - 0.01f);
            EXPECT_LE(copy.Right(), area.Right() + 0.01f);
            EXPECT_GE(copy.y, area.y - 0.01f);
            EXPECT_LE(copy.Top(), area.Top() + 0.01f);
        }
    }
}

// A work object dropped half over an edge or a corner of the free area, carried there from the
// work area or pulled out of the element list, slides until all of it is inside; one dropped
// well inside stays where it was dropped.
TEST_F(WorkAreaTest, ADropOnTheEdgeSettlesWhollyInside) {
    const game::Item& oxygen = Catalogue().elementDataBase.ItemList[0];
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{720, 1680}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        session->Resize(width, height);
        Frames(2);
        const engine::Rect area = World().workplace.workAreaFrame->WorldRect();
        const engine::SceneObject& cell = *World().lists.elementScrollView->content->Children()[0];
        for (const bool fromList : {false, true})
            for (const float fx : {0.0f, 0.5f, 1.0f})
                for (const float fy : {0.0f, 0.5f, 1.0f}) {
                    const Vector2 point{area.x + 1 + fx * (area.width - 2),
                                        area.y + 1 + fy * (area.height - 2)};
                    SCOPED_TRACE((fromList ? "from the list to " : "from the work area to ") +
                                 std::to_string(point.x) + ", " + std::to_string(point.y));
                    for (engine::SceneObject* o : WorkObjects())
                        session->GetScene().Destroy(o);
                    Frames(40);
                    Vector2 from = cell.WorldRect().Center();
                    if (!fromList) {
                        engine::SceneObject& source = Place(oxygen);
                        from = area.Center();
                        source.SetWorldPosition(engine::Vector3(from));
                        Frames(1);
                    }
                    // Out of the list sideways first, as a pull (not a scroll) begins.
                    const Vector2 pulled{area.Center().x, from.y};
                    Drag({ScreenOf(from), ScreenOf(pulled), ScreenOf(point)});
                    Frames(30);
                    const auto objects = WorkObjects();
                    ASSERT_EQ(objects.size(), 1u);
                    const engine::Rect dropped = objects[0]->WorldRect();
                    EXPECT_GE(dropped.x, area.x - 0.01f);
                    EXPECT_LE(dropped.Right(), area.Right() + 0.01f);
                    EXPECT_GE(dropped.y, area.y - 0.01f);
                    EXPECT_LE(dropped.Top(), area.Top() + 0.01f);
                    if (fx == 0.5f && fy == 0.5f) {
                        EXPECT_NEAR(dropped.Center().x, point.x, 0.5f) << "well inside: kept";
                        EXPECT_NEAR(dropped.Center().y, point.y, 0.5f) << "well inside: kept";
                    }
                }
    }
}

// A work object dropped anywhere on the screen: on the free work area (its middle, an edge, a
// corner) it stays, wholly inside; anywhere else (a list's cell, a column's header, the button
// bar, the gift footer, an open panel, or a gap that belongs to nothing) it goes. Either way
// the next drag works: the one kept moves again, and a new one can be dragged after one gone.
TEST_F(WorkAreaTest, ADropAnywhereEndsAsItsRegionSaysAndTheNextDragWorks) {
    const game::Item& oxygen = Catalogue().elementDataBase.ItemList[0];
    const engine::Rect area = World().workplace.workAreaFrame->WorldRect();
    auto centre = [](const engine::SceneObject* object) { return object->WorldRect().Center(); };
    enum class Panel { None, Settings };
    const struct Case {
        const char* region;
        Vector2 point;
        bool kept;
        Panel open = Panel::None;
    } cases[] = {
        {"the work area", area.Center() + Vector2{20, -60}, true},
        {"the work area's left edge", {area.x + 1, area.Center().y}, true},
        {"the work area's right edge", {area.Right() - 1, area.Center().y}, true},
        {"the work area's top left corner", {area.x + 1, area.Top() - 1}, true},
        {"the work area's bottom edge", {area.Center().x, area.y + 1}, true},
        {"an element cell", centre(&World().lists.elementList->Cells().front()->Object()), false},
        {"the element column's header", centre(World().lists.elementHeader), false},
        {"the mineral column", centre(World().lists.mineralColumn), false},
        {"the button bar", centre(World().workplace.gameButtons), false},
        {"the gift footer", centre(World().lists.progressSegments.front()), false},
        {"the gap beside the work area", {area.Right() + 3, area.Center().y}, false},
        {"the open settings panel", centre(World().sidePanels.settingsPanel), false,
         Panel::Settings},
    };
    const Vector2 start = area.Center();
    const Vector2 again = area.Center() + Vector2{-40, 90};
    // Across the work area, then to the point: the way a finger carries an object off it.
    auto carry = [&](Vector2 from, Vector2 to) {
        Drag({ScreenOf(from), ScreenOf({from.x, to.y}), ScreenOf(to)});
        Frames(30);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("dropped on ") + c.region);
        for (engine::SceneObject* o : WorkObjects())
            session->GetScene().Destroy(o);
        Frames(40);
        engine::SceneObject& object = Place(oxygen);
        object.SetWorldPosition(engine::Vector3(start));
        Frames(1);
        if (c.open == Panel::Settings) {
            // A panel opens under the finger while it carries the object (as the game's own
            // panels may): picked up first, then the panel, then the drop on it.
            engine::Input& input = session->GetScene().input;
            input.Feed({engine::PointerEvent::Kind::Down, 0, ScreenOf(start)});
            Frames(1);
            input.Feed({engine::PointerEvent::Kind::Move, 0, ScreenOf(start + Vector2{30, 0})});
            Frames(1);
            World().sidePanels.buttonsControl->Settings();
            Frames(60);
            for (int i = 1; i <= 20; ++i) {
                const Vector2 at = engine::Lerp(start + Vector2{30, 0}, c.point, i / 20.0f);
                input.Feed({engine::PointerEvent::Kind::Move, 0, ScreenOf(at)});
                Frames(1);
            }
            input.Feed({engine::PointerEvent::Kind::Up, 0, ScreenOf(c.point)});
            Frames(30);
        } else {
            carry(start, c.point);
        }
        if (c.open == Panel::Settings) {
            World().sidePanels.buttonsControl->Settings();
            Frames(60);
        }

        std::vector<engine::SceneObject*> objects = WorkObjects();
        ASSERT_EQ(objects.size(), c.kept ? 1u : 0u);
        if (c.kept) {
            ASSERT_EQ(objects[0], &object);
            const engine::Rect dropped = object.WorldRect();
            EXPECT_GE(dropped.x, area.x - 0.01f);
            EXPECT_LE(dropped.Right(), area.Right() + 0.01f);
            EXPECT_GE(dropped.y, area.y - 0.01f);
            EXPECT_LE(dropped.Top(), area.Top() + 0.01f);
        } else {
            engine::SceneObject& next = Place(oxygen);
            next.SetWorldPosition(engine::Vector3(start));
            Frames(1);
        }
        // The next drag: from where the object lies now to a point well inside.
        engine::SceneObject& dragged = *WorkObjects().front();
        carry(dragged.WorldRect().Center(), again);
        objects = WorkObjects();
        ASSERT_EQ(objects.size(), 1u) << "dragged again";
        EXPECT_NEAR(objects[0]->WorldRect().Center().x, again.x, 0.5f);
        EXPECT_NEAR(objects[0]->WorldRect().Center().y, again.y, 0.5f);
    }
}

} // namespace
